#pragma once

#include "controls/StringGrid.h"

#include <QFont>
#include <climits>
#include <vector>

// The program's grid: banded data rows, left or right justified text, a
// font of its own for fixed cells, optional vertical labels in the top
// fixed row, and the grid's text file.
class Timpgrid : public StringGrid {
    Q_OBJECT
public:
    explicit Timpgrid(QWidget* parent = nullptr);

    // Errors are std::runtime_error with the file's reason. A file with more
    // than maxRows rows is refused and leaves the grid as it was.
    void SaveToFile(const QString& path) const;
    void LoadFromFile(const QString& path, int maxRows = INT_MAX, const std::vector<int>& maxCellChars = {});

    QColor LightColor() const { return lightColor_; }
    void setLightColor(const QColor& c);
    QColor DarkColor() const { return darkColor_; }
    void setDarkColor(const QColor& c);
    // Kept with the settings; the lines between cells are the base grid's.
    QColor GridLineColor() const { return gridLineColor_; }
    void setGridLineColor(const QColor& c);
    int FixedJustify() const { return fixedJustify_; }  // 0 left, else right
    void setFixedJustify(int j);
    int Justify() const { return justify_; }  // 0 left, else right
    void setJustify(int j);
    QString ColFontColor() const { return colFontColor_; }
    void setColFontColor(const QString& name);
    int Offset() const { return offset_; }  // added to the row before banding
    void setOffset(int offset);
    QFont FixedFont() const { return fixedFont_; }
    void setFixedFont(const QFont& f);
    QColor FixedFontColor() const { return fixedFontColor_; }
    void setFixedFontColor(const QColor& c);
    bool VertLab() const { return vertLab_; }
    void setVertLab(bool on);

    void SetColColor() {}  // part of the published interface; nothing to do
    // One more column, its cell in the first data row given ColFontColor.
    void AddCol();
    void FixedFontChanged() { update(); }

    // The colour of a data row's band.
    QColor bandColor(int row) const;

protected:
    void DrawCell(QPainter& p, int col, int row, const QRect& rect, int state) override;

private:
    void drawText(QPainter& p, const QRect& rect, const QString& text, bool right) const;
    void drawVerticalLabel(QPainter& p, const QRect& rect, const QString& text) const;

    QColor lightColor_{Qt::black};
    QColor darkColor_{Qt::black};
    QColor gridLineColor_{Qt::black};
    int fixedJustify_ = 0;
    int justify_ = 0;
    QString colFontColor_;
    int offset_ = 0;
    QFont fixedFont_;
    QColor fixedFontColor_{Qt::black};
    bool vertLab_ = false;
};
