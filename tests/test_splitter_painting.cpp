// Tests of the splitter bar's drawing: the lines of its face, the picture DrawControl
// composes, the Paint event, and failures that draw nothing.
#include <QImage>
#include <QTest>
#include <memory>
#include <optional>

#include "platform/base/Errors.h"
#include "platform/drawing/Picture.h"
#include "splitter/Kelo_Splitter.h"
#include "support/RecordingGraphics.h"
#include "support/TestMain.h"

// The bar's private drawing operation, for the tests.
struct Kelo_SplitterTestAccess {
    // Forwards to the bar's DrawControl unchanged, so a test can pass any target, including null.
    static void DrawControl(Kelo_Splitter& s, Graphics* g) { s.DrawControl(g); }
};

namespace {

// These are the colours as RecordingGraphics writes them into its call log. The pixel constants
// below are the same greys read back from a real picture.
const QString kLight = QStringLiteral("rgba(224,224,224,0)");
const QString kDark = QStringLiteral("rgba(160,160,160,0)");
const QRgb kLightPixel = qRgb(224, 224, 224);
const QRgb kDarkPixel = qRgb(160, 160, 160);
const QRgb kWhitePixel = qRgb(255, 255, 255);

// Builds the log entry for one DrawLine call. For example, line(0, 10, 1010, 10, kLight) gives
// "DrawLine(0,10,1010,10) rgba(224,224,224,0)".
QString line(int x1, int y1, int x2, int y2, const QString& color) {
    return QStringLiteral("DrawLine(%1,%2,%3,%4) %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(color);
}

// A recording target that also keeps the last picture drawn onto it.
class CapturingGraphics : public RecordingGraphics {
  public:
    using RecordingGraphics::RecordingGraphics;
    // The base call runs first so the call is still logged. The image is then deep-copied so it
    // stays readable after the caller's picture is gone.
    void DrawPicture(const Picture& picture, double x, double y) override {
        RecordingGraphics::DrawPicture(picture, x, y);
        drawn = picture.image().copy();
    }
    // Stays empty until a picture is drawn, so has_value() tells whether DrawPicture ran. A later
    // picture replaces an earlier one.
    std::optional<QImage> drawn;
};

// Returns a picture of one solid colour, shared because the bar's DragImage holds it through a
// shared_ptr.
std::shared_ptr<Picture> filledPicture(int width, int height, QColor color) {
    auto picture = std::make_shared<Picture>(width, height);
    Graphics& g = picture->graphics();
    g.DrawingColor = Color::fromQColor(color);
    g.FillRectangle(0, 0, width, height);
    return picture;
}

}  // namespace

class SplitterPaintingTest : public QObject {
    Q_OBJECT

  private slots:
    void faceLines_data();
    void faceLines();
    void facePixelsAtTheMainBarSize();
    void drawControlComposesAPicture_data();
    void drawControlComposesAPicture();
    void drawControlRaisesPaint();
    void drawControlFailsBeforeDrawing_data();
    void drawControlFailsBeforeDrawing();
};

// The six lines in their order and colours, at the grip's left end x and top row y.
void SplitterPaintingTest::faceLines_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The grip starts at x = w/2 - 15 and y = h/2 - 3, truncated toward zero. For 1010 x 13 that
    // gives 505 - 15 = 490 and 6.5 - 3 = 3.5, which truncates to 3. For 1011 wide, 490.5 becomes
    // 490. For 29 wide, -0.5 becomes 0. For 20 wide, x is -5.
    QTest::newRow("main bar 1010 x 13") << QSize(1010, 13) << 490 << 3;
    QTest::newRow("half a pixel cut off in x") << QSize(1011, 13) << 490 << 3;
    QTest::newRow("height 14") << QSize(1010, 14) << 490 << 4;
    QTest::newRow("width 29 truncates to 0, not -1") << QSize(29, 13) << 0 << 3;
    QTest::newRow("height 5 truncates to 0, not -1") << QSize(1010, 5) << 490 << 0;
    QTest::newRow("width 20 starts left of the bar") << QSize(20, 13) << -5 << 3;
    QTest::newRow("taller than wide, same lines") << QSize(10, 200) << -10 << 97;
}

void SplitterPaintingTest::faceLines() {
    QFETCH(QSize, size);
    QFETCH(int, x);
    QFETCH(int, y);
    Kelo_Splitter bar;
    bar.SetWidth(size.width());
    bar.SetHeight(size.height());
    const int w = size.width();
    const int h = size.height();
    // Two full-width lines sit at rows h-3 and h-2. Four 30-wide grip lines follow at rows y, y+1,
    // y+3 and y+4, leaving row y+2 undrawn.
    const QStringList expected{
        line(0, h - 3, w, h - 3, kLight),      line(0, h - 2, w, h - 2, kDark),
        line(x, y, x + 30, y, kLight),         line(x, y + 1, x + 30, y + 1, kDark),
        line(x, y + 3, x + 30, y + 3, kLight), line(x, y + 4, x + 30, y + 4, kDark)};
    // The areas to repaint change nothing.
    for (const std::vector<QRect>& areas : {std::vector<QRect>{}, {QRect(0, 0, 5, 5)}}) {
        // The context's size differs from the bar's, so the expected lines prove that the bar's
        // own Width and Height are used.
        RecordingGraphics g(123, 45);  // the bar's own size counts, not the context's
        bar.Event_Paint(g, areas);
        QCOMPARE(g.calls(), expected);
    }
}

void SplitterPaintingTest::facePixelsAtTheMainBarSize() {
    Kelo_Splitter bar;
    bar.SetWidth(1010);
    bar.SetHeight(13);
    Picture picture(1010, 13);
    Graphics& g = picture.graphics();
    g.DrawingColor = Color::White();
    g.FillRectangle(0, 0, 1010, 13);
    // Red is left in the context so that any line drawn without the bar setting its own colour
    // would show up in the checks.
    g.DrawingColor = Color::RGB(255, 0, 0);
    bar.Event_Paint(g, {});
    const QImage& image = picture.image();
    // At height 13 the full-width lines land on rows 10 and 11. The rows on either side, 9 and 12,
    // must stay white.
    for (int x : {0, 489, 1009}) {
        QCOMPARE(image.pixel(x, 10), kLightPixel);
        QCOMPARE(image.pixel(x, 11), kDarkPixel);
        QCOMPARE(image.pixel(x, 12), kWhitePixel);
        QCOMPARE(image.pixel(x, 9), kWhitePixel);
    }
    // The grip covers columns 490 to 519 on rows 3-4 and 6-7, with row 5 between them left white.
    for (int x = 490; x <= 519; ++x) {
        QCOMPARE(image.pixel(x, 3), kLightPixel);
        QCOMPARE(image.pixel(x, 4), kDarkPixel);
        QCOMPARE(image.pixel(x, 5), kWhitePixel);
        QCOMPARE(image.pixel(x, 6), kLightPixel);
        QCOMPARE(image.pixel(x, 7), kDarkPixel);
        QCOMPARE(image.pixel(x, 2), kWhitePixel);
        QCOMPARE(image.pixel(x, 8), kWhitePixel);
    }
    for (int y = 3; y <= 7; ++y) {
        QCOMPARE(image.pixel(489, y), kWhitePixel);
        QCOMPARE(image.pixel(521, y), kWhitePixel);
    }
}

// The picture is as large as the target, truncated, cleared, with the drag image
// centred on it, and drawn onto the target at (0, 0).
void SplitterPaintingTest::drawControlComposesAPicture_data() {
    QTest::addColumn<QSizeF>("target");
    QTest::addColumn<QSize>("image");  // empty: no drag image
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QSize>("picture");
    // The drag image is placed at the truncated offset ((target - image) / 2). For a 301-wide
    // target and a 100-wide image, that is 100.5, which becomes 100. For a 100 x 20 target and a
    // 140 x 50 image, it is (-20, -15).
    QTest::newRow("no drag image") << QSizeF(300, 40) << QSize() << QPoint() << QSize(300, 40);
    QTest::newRow("fractions cut off")
        << QSizeF(300.7, 40.2) << QSize() << QPoint() << QSize(300, 40);
    QTest::newRow("image centred, half cut off")
        << QSizeF(301, 40) << QSize(100, 30) << QPoint(100, 5) << QSize(301, 40);
    QTest::newRow("image larger than the target")
        << QSizeF(100, 20) << QSize(140, 50) << QPoint(-20, -15) << QSize(100, 20);
}

void SplitterPaintingTest::drawControlComposesAPicture() {
    QFETCH(QSizeF, target);
    QFETCH(QSize, image);
    QFETCH(QPoint, placed);
    QFETCH(QSize, picture);
    Kelo_Splitter bar;
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    // The blue pixel sits at max(0, -placed) inside the image. With placed (-20, -15) it is at
    // (20, 15), the first pixel of the image that lands on the picture's (0, 0).
    if (!image.isEmpty()) {
        // Red with one blue pixel at the point that must land on the picture's corner
        // or just inside it.
        bar.DragImage = filledPicture(image.width(), image.height(), Qt::red);
        Graphics& d = bar.DragImage->graphics();
        d.DrawingColor = Color::fromQColor(Qt::blue);
        d.FillRectangle(std::max(0, -placed.x()), std::max(0, -placed.y()), 1, 1);
    }
    CapturingGraphics g(target.width(), target.height());
    Kelo_SplitterTestAccess::DrawControl(bar, &g);

    // The target receives exactly one call, the whole picture drawn at (0, 0).
    QCOMPARE(g.calls(), QStringList{QStringLiteral("DrawPicture(0,0)")});
    QVERIFY(g.drawn.has_value());
    const QImage& drawn = *g.drawn;
    QCOMPARE(drawn.size(), picture);
    if (image.isEmpty()) {
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                // With no drag image every pixel must be transparent, which shows the picture was
                // cleared.
                QCOMPARE(qAlpha(drawn.pixel(x, y)), 0);
            }
        }
        return;
    }
    const QPoint corner(std::max(0, placed.x()), std::max(0, placed.y()));
    QCOMPARE(drawn.pixel(corner), blue);
    // This is the image's last pixel, for example (199, 34) when placed at (100, 5). Where it
    // falls inside the picture it must be red, and the pixel diagonally past it must be
    // transparent.
    const QPoint far = placed + QPoint(image.width() - 1, image.height() - 1);
    if (QRect(QPoint(), picture).contains(far)) {
        QCOMPARE(drawn.pixel(far), red);
        QCOMPARE(qAlpha(drawn.pixel(far + QPoint(1, 1))), 0);
    }
    // The pixel just above and to the left of the image must be transparent, but this is checked
    // only when the image starts inside the picture.
    if (placed.x() > 0 && placed.y() > 0) {
        QCOMPARE(qAlpha(drawn.pixel(placed - QPoint(1, 1))), 0);
    }
}

// Paint gets the picture's context, still in the faint label colour that cleared it,
// after the drag image and before the picture goes onto the target.
void SplitterPaintingTest::drawControlRaisesPaint() {
    Kelo_Splitter bar;
    bar.DragImage = filledPicture(10, 10, Qt::red);
    std::optional<Color> color;
    QSizeF size;
    // The handler records the colour and size it is given, then fills a 2 x 2 square that must
    // show in the final picture.
    bar.Paint = [&](Graphics& p) {
        color = p.DrawingColor;
        size = QSizeF(p.Width(), p.Height());
        p.FillRectangle(0, 0, 2, 2);
    };
    CapturingGraphics g(50.9, 30);
    Kelo_SplitterTestAccess::DrawControl(bar, &g);
    QVERIFY(color.has_value());
    // The fill comes out as pixel alpha 26, which is 255 - 229, the last value given here.
    QCOMPARE(*color, Color::RGB(0, 0, 0, 229));
    // The target is 50.9 wide, truncated to a picture 50 wide.
    QCOMPARE(size, QSizeF(50, 30));
    QCOMPARE(g.drawn->pixel(0, 0), qRgba(0, 0, 0, 26));
    // (20, 10) is where the 10 x 10 drag image is centred: (50 - 10) / 2 and (30 - 10) / 2.
    // Paint's fill at (0, 0) does not cover it.
    QCOMPARE(g.drawn->pixel(20, 10), qRgb(255, 0, 0));
}

// A target that cannot get a picture, a missing target and a failing Paint handler all
// end the call with nothing drawn onto the target.
void SplitterPaintingTest::drawControlFailsBeforeDrawing_data() {
    QTest::addColumn<QSizeF>("target");
    QTest::addColumn<bool>("throwingHandler");
    QTest::addColumn<bool>("outOfBounds");
    QTest::addColumn<bool>("painted");
    // A width of 0.5 truncates to 0 and a width of 32768 is too large, so both throw before Paint
    // runs. The handler-failure row does run Paint once.
    QTest::newRow("half a pixel wide") << QSizeF(0.5, 40) << false << true << false;
    QTest::newRow("no height") << QSizeF(300, 0) << false << true << false;
    QTest::newRow("wider than a picture can be") << QSizeF(32768, 2) << false << true << false;
    QTest::newRow("largest picture") << QSizeF(32767, 1) << false << false << true;
    QTest::newRow("handler fails") << QSizeF(300, 40) << true << false << true;
}

void SplitterPaintingTest::drawControlFailsBeforeDrawing() {
    QFETCH(QSizeF, target);
    QFETCH(bool, throwingHandler);
    QFETCH(bool, outOfBounds);
    QFETCH(bool, painted);
    Kelo_Splitter bar;
    // Counts the handler's runs, so each row can tell whether Paint was reached.
    int paints = 0;
    bar.Paint = [&](Graphics&) {
        ++paints;
        if (throwingHandler) {
            throw IOException(QStringLiteral("handler"));
        }
    };
    CapturingGraphics g(target.width(), target.height());
    if (outOfBounds) {
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException,
                                 Kelo_SplitterTestAccess::DrawControl(bar, &g));
    } else if (throwingHandler) {
        QVERIFY_THROWS_EXCEPTION(IOException, Kelo_SplitterTestAccess::DrawControl(bar, &g));
    } else {
        Kelo_SplitterTestAccess::DrawControl(bar, &g);
    }
    QCOMPARE(paints, painted ? 1 : 0);
    // A picture reaches the target only when neither the size nor the handler failed.
    const bool drawnOnTarget = !outOfBounds && !throwingHandler;
    QCOMPARE(g.calls().size(), drawnOnTarget ? 1 : 0);

    // A null target throws before Paint runs, which is why the count below is unchanged.
    QVERIFY_THROWS_EXCEPTION(NilObjectException,
                             Kelo_SplitterTestAccess::DrawControl(bar, nullptr));
    QCOMPARE(paints, painted ? 1 : 0);
}

VEKTRANO_TEST_MAIN(SplitterPaintingTest)
#include "test_splitter_painting.moc"
