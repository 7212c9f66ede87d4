#pragma once

#include "notation/ScoreLayout.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// The score as a page to keep: the question's title over it, the
// student's answer under it. Drawn the same on a printer's page, a PNG
// picture and a PDF file.
struct ScoreSheet {
    QString title;
    QString answer;        // "Your answer: I ii V ..."
    Score::Layout layout;

    // Into a page's rectangle, in the painter's units (at its device's
    // resolution); the score as wide as the page allows.
    void draw(QPainter& painter, const QRectF& page, double dotsPerInch) const;
    // A picture `width` pixels wide, as tall as the page takes, on white.
    QImage image(int width) const;
    // An A4 page in landscape, as a PDF file.
    QByteArray pdf() const;
};
