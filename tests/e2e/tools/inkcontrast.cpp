// Measures how well the text of the main list reads on the screen:
// inkcontrast x y width height
// The list is the largest connected area of the rectangle's most frequent
// colour (the rectangle being a window's outer one); each band of rows
// holding text in it is a row of the list. Prints the list's background, then one line per row: the
// row's own background (a selected row has the selection's), its text colour (the pixel that stands
// out most from that background) and their contrast ratio.
//   list #rrggbb
//   row <top> <bottom> #background #text <ratio>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QVector>

#include <cstdio>
#include <cstdlib>

#include "core/lists/contrast.h"

namespace {

std::uint32_t value(QRgb c) {
    return std::uint32_t(qRed(c)) | (std::uint32_t(qGreen(c)) << 8) |
           (std::uint32_t(qBlue(c)) << 16);
}

QRgb mostFrequent(const QImage& img, const QRect& r) {
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[img.pixel(x, y) & 0xFFFFFF];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), best = it.key();
    return best;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: inkcontrast x y width height\n");
        return 2;
    }
    const QImage img = QGuiApplication::primaryScreen()
                           ->grabWindow(0, std::atoi(argv[1]), std::atoi(argv[2]),
                                        std::atoi(argv[3]), std::atoi(argv[4]))
                           .toImage();
    if (img.isNull()) return 1;
    const QRgb list = mostFrequent(img, img.rect());
    // The list: the largest area of its colour, less its border. Buttons
    // and the window around may have the colour too, apart from the list.
    QRect box;
    int largest = 0;
    QVector<bool> seen(img.width() * img.height());
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            if (seen[y0 * img.width() + x0] || (img.pixel(x0, y0) & 0xFFFFFF) != list) continue;
            QRect area;
            int size = 0;
            QVector<QPoint> todo{{x0, y0}};
            seen[y0 * img.width() + x0] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                area |= QRect(p, QSize(1, 1));
                ++size;
                for (const QPoint& n :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (!img.rect().contains(n) || seen[n.y() * img.width() + n.x()] ||
                        (img.pixel(n) & 0xFFFFFF) != list)
                        continue;
                    seen[n.y() * img.width() + n.x()] = true;
                    todo << n;
                }
            }
            if (size > largest) largest = size, box = area;
        }
    box.adjust(3, 3, -3, -3);
    std::printf("list #%06x\n", list);
    auto inky = [&](int y) {
        for (int x = box.left(); x <= box.right(); ++x)
            if (contrast::ratio(value(img.pixel(x, y)), value(list)) > 1.3) return true;
        return false;
    };
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if (!inky(y)) continue;
        const int top = y;
        while (y + 1 <= box.bottom() && inky(y + 1)) ++y;
        const QRect band(box.left(), top, box.width(), y - top + 1);
        const QRgb bg = mostFrequent(img, band);
        std::uint32_t ink = value(bg);
        for (int by = band.top(); by <= band.bottom(); ++by)
            for (int x = band.left(); x <= band.right(); ++x) {
                const std::uint32_t c = value(img.pixel(x, by));
                if (contrast::ratio(c, value(bg)) > contrast::ratio(ink, value(bg))) ink = c;
            }
        const QRgb inkRgb = qRgb(ink & 0xFF, (ink >> 8) & 0xFF, ink >> 16);
        std::printf("row %d %d #%06x #%06x %.2f\n", top, y, bg, inkRgb & 0xFFFFFF,
                    contrast::ratio(ink, value(bg)));
    }
    return 0;
}
