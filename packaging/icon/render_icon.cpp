// Draws the program's icon, a chord of three notes on a staff, as a scalable
// SVG and as PNGs of the sizes desktops look for. Both come from the one list
// of shapes below, so they cannot drift apart; no SVG renderer is needed at
// build time.
//
//   vorelle_icon <output folder> <name> <size>...   writes hicolor/<n>x<n>/apps/<name>.png
//                                                    and hicolor/scalable/apps/<name>.svg

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <vector>

namespace {

// The coordinates in shapes() lie between 0 and 256, and picture() scales them by size / 256, so
// at 64 pixels the corner radius of 44 comes out as 11. svg() has 256 written into its header
// text, so a change here must be made there too.
constexpr double kCanvas = 256.0;  // the drawing's own units

// One drawing step, read by both svg() and picture(). The meaning of the numbers depends on kind,
// so a new kind needs a case in both switches.
struct Shape {
    enum Kind { RoundedRect, Line, Ellipse } kind;
    double x1, y1, x2, y2;  // rect corners, line ends, or ellipse centre and radii
    double extra;           // corner radius, line width, or ellipse rotation in degrees
    QColor colour;
};

// The order is the painting order: later shapes cover earlier ones, so the ground has to come
// first and the notes after the staff.
std::vector<Shape> shapes()
{
    const QColor ground(0x80, 0x10, 0x22);
    const QColor ink(0xf7, 0xef, 0xdc);
    const QColor gold(0xe8, 0xb8, 0x3a);
    std::vector<Shape> s;
    s.push_back({Shape::RoundedRect, 16, 16, 240, 240, 44, ground});
    for (int i = 0; i < 5; ++i) {
        // Gives y = 76, 102, 128, 154 and 180; the note heads are centred on the last three.
        const double y = 76 + 26 * i;
        s.push_back({Shape::Line, 40, y, 216, y, 5, ink});
    }
    // An E minor triad on the three lowest lines, with its stem.
    for (double y : {180.0, 154.0, 128.0})
        s.push_back({Shape::Ellipse, 118, y, 19, 13.5, -22, gold});
    // With a width of 7 the stem covers x from 131 to 138, which overlaps the right edge of the
    // heads and leaves no gap.
    s.push_back({Shape::Line, 134.5, 174, 134.5, 52, 7, gold});
    return s;
}

// Six significant digits, no trailing zeros, and a decimal point whatever the locale, as SVG
// requires: 13.5 stays "13.5" and 240.0 becomes "240".
QString number(double v) { return QString::number(v, 'g', 6); }

QByteArray svg(const std::vector<Shape>& list)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                                 "viewBox=\"0 0 256 256\">\n");
    for (const Shape& s : list) {
        // name() gives "#rrggbb" without alpha, so a translucent colour would be opaque in the SVG
        // but not in the PNGs.
        const QString colour = s.colour.name();
        switch (s.kind) {
        case Shape::RoundedRect:
            out += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
                       .arg(number(s.x1), number(s.y1), number(s.x2 - s.x1), number(s.y2 - s.y1), number(s.extra),
                            colour);
            break;
        case Shape::Line:
            out += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\" "
                                  "stroke-linecap=\"round\"/>\n")
                       .arg(number(s.x1), number(s.y1), number(s.x2), number(s.y2), colour, number(s.extra));
            break;
        case Shape::Ellipse:
            // The centre serves again as the pivot; without it the rotation would turn about the
            // canvas origin and shift the head. In SVG as in QPainter, -22 degrees turns
            // counter-clockwise.
            out += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\" "
                                  "transform=\"rotate(%6 %1 %2)\"/>\n")
                       .arg(number(s.x1), number(s.y1), number(s.x2), number(s.y2), colour, number(s.extra));
            break;
        }
    }
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

QImage picture(const std::vector<Shape>& list, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the area outside the rounded ground is never
    // painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kCanvas, size / kCanvas);
    for (const Shape& s : list) {
        switch (s.kind) {
        case Shape::RoundedRect:
            p.setPen(Qt::NoPen);
            p.setBrush(s.colour);
            p.drawRoundedRect(QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)), s.extra, s.extra);
            break;
        case Shape::Line:
            // Round caps match stroke-linecap in svg() and add half the width at each end: a staff
            // line from 40 to 216 reaches from 37.5 to 218.5.
            p.setPen(QPen(s.colour, s.extra, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
            break;
        case Shape::Ellipse:
            // Keeps the move and the turn to this ellipse; without the matching restore() they
            // would add up over the shapes that follow.
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(s.colour);
            // Moving the origin to the centre before turning makes the ellipse rotate about
            // itself, as the pivot does in the SVG.
            p.translate(s.x1, s.y1);
            p.rotate(s.extra);
            p.drawEllipse(QPointF(0, 0), s.x2, s.y2);
            p.restore();
            break;
        }
    }
    return image;
}

// Creates the missing folders, then writes through QSaveFile, which replaces the target only on
// commit(). A failed open or a short write stops the chain before that, so an older file stays as
// it was.
bool write(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    // Sizes are optional: with a folder and a name alone, just the SVG is written. Exit code 2
    // stands for bad arguments, 1 for a failed write or encoding.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const std::vector<Shape> list = shapes();
    const QString svgPath = out.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(name));
    if (!write(svgPath, svg(list))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        // Both %1 markers take the size, so 48 gives hicolor/48x48/apps. The name goes in last, so
        // a percent sign in it is not taken for a marker.
        const QString path = out.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
        // The PNG is encoded in memory first, so a failed encoding touches no file; the inner
        // block closes the buffer before the bytes are used.
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!picture(list, size).save(&buffer, "PNG")) {
                std::fprintf(stderr, "cannot encode the %d pixel icon\n", size);
                return 1;
            }
        }
        if (!write(path, png)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
