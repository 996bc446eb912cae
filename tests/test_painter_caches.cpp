// What the painter backend keeps from paint to paint: laid-out texts and their widths,
// and the pixels of drawing groups. Kept or not, a paint must give the pixels and the
// drawing state that drawing every call gives.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <functional>

#include "platform/controls/DesktopCanvas.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GroupCache.h"
#include "platform/drawing/PainterGraphics.h"
#include "platform/drawing/TextCache.h"
#include "support/TestMain.h"

namespace {

using Draw = std::function<void(Graphics&)>;

// Paints on a white image through the real painter backend.
QImage paintImage(const Draw& draw, double pixelRatio = 1) {
    // With a ratio of 2 the image holds 400 x 200 physical pixels, but setting the device pixel
    // ratio keeps its logical size at 200 x 100, so every drawing callback uses the same
    // coordinates whatever the ratio.
    QImage image(qRound(200 * pixelRatio), qRound(100 * pixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    // The inner scope destroys the PainterGraphics before painter.end(), so anything its
    // destructor does to the painter still meets an active painter.
    QPainter painter(&image);
    {
        PainterGraphics g(painter, 200, 100, QGuiApplication::font());
        draw(g);
    }
    painter.end();
    return image;
}

// The largest difference of a colour channel between the images.
int largestDifference(const QImage& a, const QImage& b) {
    // Compares only red, green and blue, not alpha, and walks the size of a, so b must be at least
    // as large. Pixels (200, 10, 0) and (198, 12, 0) give 2, the tolerance most callers allow.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// A label box like the diagrams draw, leaving the state changed.
void labelBox(Graphics& c) {
    // The fill is mostly transparent (alpha 40) and the coordinates are fractional, so the edges
    // are blended rather than pixel-aligned. The state left behind is colour (100, 125, 110), font
    // size 16 and pen size 3, which the group tests compare after DrawGroup.
    c.DrawingColor = Color::RGB(200, 250, 220, 40);
    c.FillRoundRectangle(20.3, 20.6, 120, 30, 5, 5);
    c.DrawingColor = Color::RGB(100, 125, 110);
    c.DrawRoundRectangle(20.3, 20.6, 120, 30, 5, 5);
    c.FontSize = 16;
    c.DrawText(QStringLiteral("F3 = 25 kN"), 25.3, 41.1);
    c.PenSize = 3;
}

// The box spans x 20.3 to 140.3 and y 20.6 to 50.6; these bounds reach about six pixels further on
// each side, leaving room for the rounded stroke.
const QRectF kBoxBounds(14, 14, 134, 44);

// An opaque layer over the whole 200 x 100 image, with turned text on it.
void opaqueLayer(Graphics& c) {
    // The first fill covers every pixel with an opaque colour, so the layer's result does not
    // depend on what lay under it. That is what allows the exact comparisons of the opaque group
    // tests.
    c.DrawingColor = Color::RGB(250, 250, 240);
    c.FillRectangle(0, 0, 200, 100);
    c.DrawingColor = Color::RGB(0, 0, 0, 230);
    // The save and restore pair keeps the translation and the quarter-turn rotation inside the
    // layer, so drawing that follows starts from the untransformed state.
    c.SaveState();
    c.Translate(100, 50);
    c.Rotate(0.7853981625);
    c.DrawText(QStringLiteral("Vektrano"), -300, 0);
    c.DrawText(QStringLiteral("Vektrano"), -30, 0);
    c.RestoreState();
}

// Six overlapping boxes in a row, each a group of its own; the text of the fourth is
// `changing`.
std::vector<GraphicsGroup> boxRow(const QString& changing) {
    // Boxes are 40 wide and 30 apart, so neighbours overlap by 10. Each group's key holds its x
    // and its text, so a new `changing` text alters only the fourth key. For i = 3, x is 95.5 and
    // the bounds run from 92.5 to 138.5.
    std::vector<GraphicsGroup> groups;
    for (int i = 0; i < 6; ++i) {
        const QString text = i == 3 ? changing : QStringLiteral("F%1").arg(i);
        const double x = 5.5 + 30 * i;
        GraphicsGroup group;
        group.key << QStringLiteral("row box") << x << text;
        group.bounds = QRectF(x - 3, 27, 46, 36);
        group.draw = [x, text, i](Graphics& c) {
            c.DrawingColor = Color::RGB(40 * i, 200, 255 - 40 * i);
            c.FillRoundRectangle(x, 30.25, 40, 30, 5, 5);
            c.DrawingColor = Color::Black();
            c.DrawRoundRectangle(x, 30.25, 40, 30, 5, 5);
            c.DrawText(text, x + 3, 50);
            // Each group leaves a different pen size, so after the row the pen is 6; sequence
            // tests use this to see whether the last group's state survives.
            c.PenSize = 1 + i;
        };
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace

class PainterCachesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init before every test function and every data row. Clearing both singleton
    // caches here keeps the counts and byte totals of one test from carrying into the next.
    void init();

    void textMatchesDrawText_data();
    void textMatchesDrawText();
    void widthsAreKeptPerFont();
    void textCacheStaysBounded();

    void groupGivesThePixelsAndStateOfItsCalls();
    void opaqueGroupIsCopiedExactly();
    void groupOutsideItsBoundsIsDrawnWhole();
    void groupFollowsTheTranslation_data();
    void groupFollowsTheTranslation();
    void scaledPainterDrawsGroupsDirectly();
    void groupsOnAWidgetLandWhereTheyAreDrawn();
    void groupCacheKeepsTheGroupsOfThePaintGoingOn();
    void sequenceKeepsTheRunsAroundAChangingGroup();
    void opaqueGroupWaitsForWhatComesNext_data();
    void opaqueGroupWaitsForWhatComesNext();

    void clipIsLiftedAfterwards();
};

void PainterCachesTest::init() {
    TextCache::instance().clear();
    GroupCache::instance().clear();
}

// Each row is drawn by the backend and by a plain QPainter with the same translation, rotation and
// font, and the two results must match pixel for pixel.
void PainterCachesTest::textMatchesDrawText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("angle");  // radians the painter is turned by
    QTest::addColumn<double>("x");      // where the text starts
    QTest::addColumn<double>("dx");     // the painter's translation
    QTest::newRow("label") << QStringLiteral("Resultierende Kraft:") << 12.0 << false << 0.0 << 10.3
                           << 40.5;
    QTest::newRow("umlauts, degrees") << QStringLiteral("F12 = 2'500 kN, 137.4268° Größe") << 16.0
                                      << false << 0.0 << 10.3 << 40.5;
    QTest::newRow("bold, dash, infinity")
        << QStringLiteral("-∞ kN   – m") << 16.0 << true << 0.0 << 10.3 << 40.5;
    QTest::newRow("tab: drawn as drawText does")
        << QStringLiteral("a\tb") << 16.0 << false << 0.0 << 10.3 << 40.5;
    QTest::newRow("empty") << QString() << 16.0 << false << 0.0 << 10.3 << 40.5;
    QTest::newRow("turned like the watermark")
        << QStringLiteral("Vektrano") << 0.0 << false << 0.7853981625 << 10.3 << 40.5;
    QTest::newRow("turned by 30°")
        << QStringLiteral("F3 = 25 kN") << 16.0 << false << 0.5235987756 << 10.3 << 40.5;
    // The painter places glyphs in 64ths of a pixel, cut toward zero: texts left of the
    // origin, texts reaching over the device's left edge, and turned texts that start at a
    // fraction of a 64th.
    QTest::newRow("left of the origin")
        << QStringLiteral("39.8691 kN") << 30.0 << false << 0.0 << -20.3 << 40.5;
    QTest::newRow("left of the origin, untranslated")
        << QStringLiteral("39.8691 kN") << 30.0 << false << 0.0 << -20.3 << 0.0;
    QTest::newRow("left of the origin and of the device")
        << QStringLiteral("39.8691 kN") << 30.0 << false << 0.0 << -60.3 << 40.5;
    QTest::newRow("right of the origin, left of the device")
        << QStringLiteral("39.8691 kN") << 30.0 << false << 0.0 << 25.48 << -40.5;
    QTest::newRow("turned by 30°, right of the origin")
        << QStringLiteral("F3 = 25 kN") << 16.0 << false << 0.5235987756 << 11.04 << 40.5;
    QTest::newRow("turned, left of the origin")
        << QStringLiteral("39.8691 kN") << 16.0 << false << 0.7853981625 << -29.56 << 40.5;
    QTest::newRow("moved by a fraction of a 64th, left of the device")
        << QStringLiteral("39.8691 kN") << 30.0 << false << 0.0 << -60.3 << 40.5003;
}

void PainterCachesTest::textMatchesDrawText() {
    QFETCH(QString, text);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(double, angle);
    QFETCH(double, x);
    QFETCH(double, dx);
    // The first paint draws nothing; it only captures the font the backend builds from FontSize
    // and Bold, so the reference QPainter draws with exactly that font.
    QFont font;
    const QImage expected = paintImage([&](Graphics& g) {
        g.FontSize = size;
        g.Bold = bold;
        font = g.CurrentFont();
    });
    QImage reference = expected;
    {
        QPainter painter(&reference);
        painter.translate(dx, 20.25);
        // The backend's Rotate takes radians while QPainter::rotate takes degrees, hence the
        // conversion; 0.5235987756 becomes about 30°.
        painter.rotate(angle * 180 / M_PI);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, 40.6), text);
    }
    // Drawn once, drawn again (laid out for the cache), and drawn from the cache.
    for (int paint = 0; paint < 3; ++paint) {
        const QImage image = paintImage([&](Graphics& g) {
            g.Translate(dx, 20.25);
            g.Rotate(angle);
            g.FontSize = size;
            g.Bold = bold;
            g.DrawingColor = Color::Black();
            g.DrawText(text, x, 40.6);
        });
        // Exact equality, not a tolerance: a text drawn from the cache must give the same pixels
        // as drawText.
        QVERIFY2(image == reference, qPrintable(QString::number(paint)));
    }
}

// The second round reads widths stored during the first. Each of the four size and weight
// combinations must still give its own font's advance, so stored widths must never be shared
// between fonts.
void PainterCachesTest::widthsAreKeptPerFont() {
    const QString text = QStringLiteral("Summe der Momente:");
    paintImage([&](Graphics& g) {
        for (int round = 0; round < 2; ++round) {
            for (double size : {12.0, 24.0}) {
                for (bool bold : {false, true}) {
                    g.FontSize = size;
                    g.Bold = bold;
                    const QFontMetricsF metrics(g.CurrentFont());
                    QCOMPARE(g.TextWidth(text), metrics.horizontalAdvance(text));
                }
            }
        }
    });
}

// Three generations' worth of entries are written, with widths equal to their index. If the
// generation size were N, entries 0 to 3N-1 exist; the cache must hold at most 2N, keep 3N-1 and
// 2N, and have lost "0".
void PainterCachesTest::textCacheStaysBounded() {
    TextCache& cache = TextCache::instance();
    const int font = cache.fontId(QGuiApplication::font(), 96, Qt::LeftToRight);
    const qsizetype count = 3 * TextCache::kGenerationSize;
    for (qsizetype i = 0; i < count; ++i) {
        cache.entry(font, QString::number(i)).width = static_cast<double>(i);
    }
    QVERIFY(cache.size() <= 2 * TextCache::kGenerationSize);
    // The texts of the last paints are still there.
    QCOMPARE(cache.entry(font, QString::number(count - 1)).width, std::optional<double>(count - 1));
    QCOMPARE(cache.entry(font, QString::number(count - TextCache::kGenerationSize)).width,
             std::optional<double>(count - TextCache::kGenerationSize));
    QVERIFY(!cache.entry(font, QStringLiteral("0")).width);
}

void PainterCachesTest::groupGivesThePixelsAndStateOfItsCalls() {
    // The state after drawing the box plainly, to compare with the state DrawGroup leaves even
    // when it copies pixels instead of running the calls.
    Graphics::DrawingState direct;
    const QImage expected = paintImage([&](Graphics& g) {
        labelBox(g);
        direct = {g.DrawingColor, g.PenSize, g.AntiAliased, g.AntiAliasMode, g.LineCap,
                  g.LineDash,     g.Bold,    g.Italic,      g.FontSize,      g.FontName};
    });
    GraphicsKey key;
    key << QStringLiteral("box") << 20.3;
    // Drawn the first two times; kept the third; drawn from the cache the fourth.
    for (int paint = 0; paint < 4; ++paint) {
        const QImage image = paintImage([&](Graphics& g) {
            g.DrawGroup(key, kBoxBounds, labelBox);
            QCOMPARE(g.DrawingColor, direct.drawingColor);
            QCOMPARE(g.PenSize, direct.penSize);
            QCOMPARE(g.FontSize, direct.fontSize);
        });
        // A tolerance of 2 per channel allows small differences between the cached pixels and the
        // plain drawing of the semi-transparent box.
        QVERIFY2(largestDifference(image, expected) <= 2, qPrintable(QString::number(paint)));
        // A picture is kept from the third time on.
        QCOMPARE(GroupCache::instance().bytes() > 0, paint > 1);
    }
}

// Four paints must equal the plain layer exactly. The cache then holds 4 x 200 x 100 = 80000
// bytes, which is one four-byte-per-pixel picture of the full bounds.
void PainterCachesTest::opaqueGroupIsCopiedExactly() {
    const Draw layer = opaqueLayer;
    const QImage expected = paintImage(layer);
    GraphicsKey key;
    key << QStringLiteral("layer");
    for (int paint = 0; paint < 4; ++paint) {
        QCOMPARE(paintImage([&](Graphics& g) { g.DrawGroup(key, QRectF(0, 0, 200, 100), layer); }),
                 expected);
    }
    QCOMPARE(GroupCache::instance().bytes(), 4 * 200 * 100);
}

// The line runs from (10, 10) to (190, 90), far past bounds that end at (30, 20), so each paint
// must still show the whole line. The group is recorded once, with no stored pixels.
void PainterCachesTest::groupOutsideItsBoundsIsDrawnWhole() {
    const Draw strays = [](Graphics& c) {
        c.PenSize = 2;
        c.DrawLine(10, 10, 190, 90);
    };
    const QImage expected = paintImage(strays);
    GraphicsKey key;
    key << QStringLiteral("strays");
    for (int paint = 0; paint < 3; ++paint) {
        QCOMPARE(paintImage([&](Graphics& g) { g.DrawGroup(key, QRectF(10, 10, 20, 10), strays); }),
                 expected);
    }
    QCOMPARE(GroupCache::instance().count(), 1);
    QCOMPARE(GroupCache::instance().bytes(), 0);  // noted as drawn directly
}

void PainterCachesTest::groupFollowsTheTranslation_data() {
    QTest::addColumn<double>("dx");
    QTest::newRow("whole pixels") << 7.0;
    QTest::newRow("half a pixel") << 0.5;
}

// Both rows must end with two entries, so even a whole-pixel shift of 7 is kept apart from the
// untranslated box, and a half-pixel shift is not rounded onto it.
void PainterCachesTest::groupFollowsTheTranslation() {
    QFETCH(double, dx);
    const QImage expected = paintImage([&](Graphics& g) {
        g.Translate(dx, 0);
        labelBox(g);
    });
    GraphicsKey key;
    key << QStringLiteral("box");
    for (int paint = 0; paint < 3; ++paint) {
        // Untranslated first, so the cache holds the box at both places.
        paintImage([&](Graphics& g) { g.DrawGroup(key, kBoxBounds, labelBox); });
        const QImage image = paintImage([&](Graphics& g) {
            g.Translate(dx, 0);
            g.DrawGroup(key, kBoxBounds, labelBox);
        });
        QVERIFY2(largestDifference(image, expected) <= 2, qPrintable(QString::number(paint)));
    }
    QCOMPARE(GroupCache::instance().count(), 2);
    QVERIFY(GroupCache::instance().bytes() > 0);
}

// At a pixel ratio of 2 each paint must equal the plain drawing exactly, and nothing at all may be
// entered in the cache.
void PainterCachesTest::scaledPainterDrawsGroupsDirectly() {
    const QImage expected = paintImage(labelBox, 2);
    GraphicsKey key;
    key << QStringLiteral("box");
    for (int paint = 0; paint < 3; ++paint) {
        QCOMPARE(paintImage([&](Graphics& g) { g.DrawGroup(key, kBoxBounds, labelBox); }, 2),
                 expected);
    }
    QCOMPARE(GroupCache::instance().count(), 0);
}

// The canvas sits at (13, 7) inside the window. A group picture must land at the canvas position
// in the window grab. The first grab, drawn plainly, is the reference for the three grabs drawn
// through DrawGroup.
void PainterCachesTest::groupsOnAWidgetLandWhereTheyAreDrawn() {
    QWidget window;
    window.resize(240, 140);
    DesktopCanvas canvas(&window);
    canvas.setGeometry(13, 7, 200, 100);
    bool grouped = false;
    canvas.Paint = [&grouped](Graphics& g, const std::vector<QRect>&) {
        g.DrawingColor = Color::White();
        g.FillRectangle(0, 0, 200, 100);
        GraphicsKey key;
        key << QStringLiteral("box");
        // The same key and bounds are used on every paint, so the single entry checked at the end
        // is shared across all three grabs.
        grouped ? g.DrawGroup(key, kBoxBounds, labelBox) : labelBox(g);
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage expected = window.grab().toImage();
    grouped = true;
    for (int paint = 0; paint < 3; ++paint) {
        const QImage image = window.grab().toImage();
        QVERIFY2(largestDifference(image, expected) <= 2, qPrintable(QString::number(paint)));
    }
    QCOMPARE(GroupCache::instance().count(), 1);
    QVERIFY(GroupCache::instance().bytes() > 0);
}

void PainterCachesTest::groupCacheKeepsTheGroupsOfThePaintGoingOn() {
    GroupCache& cache = GroupCache::instance();
    // 4 bytes a pixel, 1024 x 1024 pixels: 4194304 bytes a picture. fits is the budget divided by
    // that, rounded down, so the filled cache stays within the budget.
    const int side = 1024;  // 4 MB a picture
    const qsizetype bytes = 4LL * side * side;
    const qsizetype fits = GroupCache::kBudgetBytes / bytes;
    const auto keyOf = [](int i) { return QByteArray::number(i); };
    for (int i = 0; i < fits; ++i) {
        QVERIFY(cache.makeRoom(bytes));
        GroupCache::Entry entry;
        entry.picture.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        cache.insert(keyOf(i), entry);
    }
    QCOMPARE(cache.bytes(), fits * bytes);
    // A paint that draws every kept group and one more: the one more is not kept.
    for (int i = 0; i < fits; ++i) {
        QVERIFY(cache.find(keyOf(i)) != nullptr);
    }
    QVERIFY(!cache.makeRoom(bytes));
    // Paints of other groups: the old ones make room, the least recently used first.
    for (int i = 0; i < GroupCache::kRecentRounds * fits; ++i) {
        QVERIFY(cache.find(QByteArrayLiteral("other")) == nullptr);
    }
    QVERIFY(cache.makeRoom(bytes));
    // Room for one more picture now exists within the budget, taken from entry 0, while the most
    // recently inserted entry stays.
    QVERIFY(cache.bytes() <= GroupCache::kBudgetBytes - bytes);
    QVERIFY(cache.find(keyOf(0)) == nullptr);
    QVERIFY(cache.find(keyOf(static_cast<int>(fits) - 1)) != nullptr);
}

void PainterCachesTest::sequenceKeepsTheRunsAroundAChangingGroup() {
    GraphicsKey key;
    key << QStringLiteral("row");
    // Each paint gives the fourth box a new text, from "#0" to "#5", so its key never repeats,
    // while the boxes on either side keep theirs.
    for (int paint = 0; paint < 6; ++paint) {
        const QString changing = QStringLiteral("#%1").arg(paint);
        double penAfter = 0;
        const QImage expected = paintImage([&](Graphics& g) {
            for (const GraphicsGroup& group : boxRow(changing)) {
                group.draw(g);
            }
            penAfter = g.PenSize;
        });
        const QImage image = paintImage([&](Graphics& g) {
            g.DrawGroups(key, boxRow(changing));
            // The pen must be 6, the size the last box leaves, even when its run is copied from
            // the cache.
            QCOMPARE(g.PenSize, penAfter);
        });
        QVERIFY2(largestDifference(image, expected) <= 2, qPrintable(QString::number(paint)));
    }
    // The three boxes before the changing one and the two after it are kept as two runs.
    QCOMPARE(GroupCache::instance().count(), 2);
}

void PainterCachesTest::opaqueGroupWaitsForWhatComesNext_data() {
    QTest::addColumn<QString>("next");
    QTest::newRow("a group over it") << "group";
    QTest::newRow("turned text over it") << "text";
    QTest::newRow("nothing") << "";
}

// The layer fills the whole image opaquely. What is drawn after it, a cached box or red turned
// text, must still appear on top, within the usual tolerance, on each of five paints.
void PainterCachesTest::opaqueGroupWaitsForWhatComesNext() {
    QFETCH(QString, next);
    const Draw after = [&next](Graphics& g) {
        if (next == QLatin1String("group")) {
            GraphicsKey box;
            box << QStringLiteral("box");
            g.DrawGroup(box, kBoxBounds, labelBox);
        } else if (next == QLatin1String("text")) {
            g.Translate(60.5, 40);
            g.Rotate(0.4);
            g.DrawingColor = Color::RGB(200, 0, 0);
            g.DrawText(QStringLiteral("über"), 0, 0);
        }
    };
    const QImage expected = paintImage([&](Graphics& g) {
        opaqueLayer(g);
        after(g);
    });
    GraphicsKey key;
    key << QStringLiteral("layer");
    for (int paint = 0; paint < 5; ++paint) {
        const QImage image = paintImage([&](Graphics& g) {
            g.DrawGroup(key, QRectF(0, 0, 200, 100), opaqueLayer);
            after(g);
        });
        QVERIFY2(largestDifference(image, expected) <= 2, qPrintable(QString::number(paint)));
    }
    // A group over it is kept merged into it as well.
    QCOMPARE(GroupCache::instance().count(), next == QLatin1String("group") ? 3 : 1);
}

// A PainterGraphics on an unclipped painter must leave it unclipped. On a painter already clipped
// to (5, 5, 10, 10) it must leave that clip unchanged; no pixels are checked.
void PainterCachesTest::clipIsLiftedAfterwards() {
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    { PainterGraphics g(painter, 50, 50, QGuiApplication::font()); }
    QVERIFY(!painter.hasClipping());
    painter.setClipRect(QRect(5, 5, 10, 10));
    { PainterGraphics g(painter, 50, 50, QGuiApplication::font()); }
    QVERIFY(painter.hasClipping());
    QCOMPARE(painter.clipBoundingRect(), QRectF(5, 5, 10, 10));
}

VEKTRANO_TEST_MAIN(PainterCachesTest)
#include "test_painter_caches.moc"
