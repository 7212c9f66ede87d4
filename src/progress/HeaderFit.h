#pragma once

#include <QObject>

class QHeaderView;

// Keeps every label of a stretched table header whole. While each label
// fits an equal share of the width, the sections stay stretched, equal, as
// they were drawn; once a longer language's label does not, each section
// gets at least its label's width and the rest is shared out, and the
// table asks its layout for the width of every label, so that the window
// grows to show them (scrolling sideways only past the screen's width).
class HeaderFit : public QObject {
    Q_OBJECT
public:
    // Watches the header from now on; calling it again is harmless.
    static void keepLabelsWhole(QHeaderView* header);
    // The width the header's style leaves for a section's label when the
    // section is `width` wide, and the width its label takes: the header
    // cuts the label short when the one is less than the other.
    static int labelRoom(const QHeaderView* header, int section, int width);
    static int labelWidth(const QHeaderView* header, int section);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HeaderFit(QHeaderView* header);
    void fit();

    QHeaderView* header_;
    bool fitting_ = false;
};
