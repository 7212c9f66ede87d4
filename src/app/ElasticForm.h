#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>
#include <vector>

// Keeps a hand-placed form proportional to its client area.
//
// The main window's controls are placed by pixel for one client size (the
// design size). captureDesign() records every control's rectangle (relative
// to its parent) and font as they stand; from then on every resize of the
// client area recomputes them from those recorded values: left and width
// scale by clientWidth / designWidth, top and height by clientHeight /
// designHeight, each rounded to the nearest pixel. The two directions scale
// independently, so the layout fills the client area at any proportion.
//
// Fonts scale by the smaller of the two ratios, so that a caption that fits
// its control at the design size still fits it in both directions. Pixel-sized
// fonts get a rounded pixel size (at least 1); point-sized fonts a scaled
// point size.
//
// String grids also get scaled column widths, row heights and default sizes.
// Their columns are rounded cumulatively, so that together they keep the
// width they have at the design size, scaled: the eight answer cells keep
// filling their row without a gap or overhang growing at the end.
//
// Since every figure is computed from the recorded design, repeated resizes
// never drift, and at the design size every rectangle and font is exactly the
// recorded one.
//
// Which widgets are scaled: every descendant of the client area, going into
// plain containers (QWidget, QFrame, QGroupBox without a layout, or a widget
// with the property "elasticContainer" set). Composite widgets (a text box,
// the media player) are scaled as a whole and arrange their own insides, as
// they do on any resize. Windows, toolkit internals ("qt_" names) and widgets
// with the property "elasticIgnore" are left alone. A widget whose height is
// its own (the bitmap push button) carries the property "elasticFixedHeight"
// with that height: it is moved and widened, and keeps its height.
class ElasticForm : public QObject {
    Q_OBJECT

public:
    static constexpr QSize kDesignClient{643, 419};
    // The largest size the user can drag the window to.
    static constexpr QSize kMaximumWindow{1280, 1024};

    static constexpr const char* kFixedHeightProperty = "elasticFixedHeight";
    static constexpr const char* kIgnoreProperty = "elasticIgnore";
    static constexpr const char* kContainerProperty = "elasticContainer";

    // form: a QMainWindow (its central widget is the client area) or any
    // widget that is its own client area. The form's window gets the maximum
    // size kMaximumWindow; there is no minimum.
    explicit ElasticForm(QWidget* form, QSize designClient = kDesignClient);

    // The widget whose size drives the scaling.
    QWidget* client() const;
    QSize designClient() const { return design_; }
    bool hasDesign() const { return captured_; }

    // Records every scaled widget's rectangle and font as they stand now,
    // which must be their design values, and starts following resizes of the
    // client area. Calling it again records afresh.
    void captureDesign();

    // Sets every recorded widget to its scaled geometry and font for a client
    // area of the given size. Does nothing before captureDesign() or for an
    // empty size (a window being minimized or not yet laid out).
    void applyScale(QSize client);

    // A recorded widget's design font, and a new one for it, set at once
    // scaled to the client area as it stands and kept through resizes. A
    // widget not recorded has none and is left alone.
    std::optional<QFont> designFont(const QWidget* w) const;
    void setDesignFont(QWidget* w, const QFont& font);

    // round(value * actual / design), halves away from zero, exact in integers.
    static int scaleLength(int value, int actual, int design);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct GridDesign {
        int defaultColWidth = 0;
        int defaultRowHeight = 0;
        std::vector<int> colWidths;
        std::vector<int> rowHeights;
        QFont fixedFont;  // the font of the fixed cells, for our own grid
    };

    struct Item {
        QPointer<QWidget> widget;
        QRect rect;
        QFont font;
        std::optional<int> fixedHeight;
        std::optional<GridDesign> grid;
    };

    void collect(QWidget* parent);
    void record(QWidget* w);
    static bool isContainer(const QWidget* w);
    void scaleGrid(QWidget* w, const GridDesign& g, QSize client) const;
    QFont scaledFont(const QFont& f, QSize client) const;

    QPointer<QWidget> form_;
    QPointer<QWidget> client_;
    QSize design_;
    bool captured_ = false;
    std::vector<Item> items_;
};
