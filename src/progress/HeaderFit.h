#pragma once

class QHeaderView;

// Keeps every label of a stretched table header whole: a longer language's
// label widens all the columns (and the table's least width, so that the
// window's layout grows) instead of being cut short. Where the labels fit
// the stretched share already, nothing changes.
class HeaderFit {
public:
    // Call again whenever the labels change.
    static void keepLabelsWhole(QHeaderView* header);
    // The width the header's style leaves for a section's label when the
    // section is `width` wide, and the width its label takes: the header
    // cuts the label short when the one is less than the other.
    static int labelRoom(const QHeaderView* header, int section, int width);
    static int labelWidth(const QHeaderView* header, int section);
};
