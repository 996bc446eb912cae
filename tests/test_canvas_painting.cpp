// The canvas paint: its four layers, the watermark tiling, the results box, paints of
// tables with values that are not finite, a few pixels through the real painter, the
// repaint that follows every change a student makes, and kept pictures after such a change.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>

#include "calc/ForceCalculation.h"
#include "diagrams/AngleDiagram.h"
#include "diagrams/Arrow.h"
#include "diagrams/ResultsBox.h"
#include "diagrams/Watermark.h"
#include "platform/base/FolderItem.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopMenuItem.h"
#include "platform/controls/Timer.h"
#include "platform/drawing/GroupCache.h"
#include "platform/drawing/PainterGraphics.h"
#include "platform/drawing/TextCache.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/ForceRows.h"
#include "support/RecordedCall.h"
#include "support/RecordingGraphics.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "toolbar/Toolbar1.h"

namespace {

// Inputs that are not finite, fed to the results box and to the shapes.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Fills the six values in the order the results box lists them: the two sums, the resultant, its
// angle, the moment sum and the lever arm.
ResultantValues results(double fx, double fy, double r, double alpha, double m, double lever) {
    ResultantValues v;
    v.sumFx = fx;
    v.sumFy = fy;
    v.resultant = r;
    v.angle = alpha;
    v.sumMoment = m;
    v.leverArm = lever;
    return v;
}

// Paints on a white image of the given size through the real painter backend.
QImage paintImage(int width, int height, const std::function<void(Graphics&)>& draw,
                  QColor background = Qt::white) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    // The backend draws on the image at its full size, using the application's default font.
    PainterGraphics g(painter, width, height, QGuiApplication::font());
    draw(g);
    // The painter is ended before the image is returned, so all drawing has reached it.
    painter.end();
    return image;
}

QStringList texts(const QList<RecordedCall>& calls) {
    // Keeps only the DrawText strings, in call order.
    QStringList found;
    for (const RecordedCall& c : calls) {
        if (c.name == QLatin1String("DrawText")) {
            found.append(c.text);
        }
    }
    return found;
}

// The painter backend with every group drawn call by call, never from a kept picture.
class UnkeptGraphics : public PainterGraphics {
  public:
    using PainterGraphics::PainterGraphics;
    void DrawGroup(const GraphicsKey&, const QRectF&,
                   const std::function<void(Graphics&)>& draw) override {
        // Ignores the key and the bounds and draws on this same painter, so no picture is looked
        // up or stored.
        draw(*this);
    }
    void DrawGroups(const GraphicsKey&, const std::vector<GraphicsGroup>& groups) override {
        for (const GraphicsGroup& group : groups) {
            group.draw(*this);
        }
    }
};

// The whole canvas painted by the real backend, kept pictures allowed or not.
QImage paintCanvas(Vektrano& w, bool kept) {
    DesktopCanvas* canvas = w.Canvas1();
    QImage image(canvas->Width(), canvas->Height(), QImage::Format_ARGB32_Premultiplied);
    // The red fill makes any pixel the paint leaves uncovered count as a difference when two
    // canvases are compared.
    image.fill(Qt::red);
    QPainter painter(&image);
    if (kept) {
        PainterGraphics g(painter, canvas->Width(), canvas->Height(), canvas->font());
        w.Canvas1_Paint(*canvas, g, {});
    } else {
        UnkeptGraphics g(painter, canvas->Width(), canvas->Height(), canvas->font());
        w.Canvas1_Paint(*canvas, g, {});
    }
    painter.end();
    return image;
}

// How many pixels differ by more than 2 in a colour channel.
int differingPixels(const QImage& a, const QImage& b) {
    // A tolerance of 2 per channel absorbs small rounding differences; alpha is not compared. The
    // size of a drives the loop, so b must be at least as large as a.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 2) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

// Lets ResultantValues serve as a data column in resultsBoxTexts_data.
Q_DECLARE_METATYPE(ResultantValues)

class CanvasPaintingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void watermarkTiling_data();
    void watermarkTiling();
    void paintDrawsFourLayersInOrder();
    void forcePolygonChoiceStillGetsTheResultsBox();
    void resultsBoxTexts_data();
    void resultsBoxTexts();
    void resultsBoxPositionsAndFont();
    void nonFiniteTableStillPaintsEverything_data();
    void nonFiniteTableStillPaintsEverything();

    void pixelsBackgroundCoversTheCanvas();
    void pixelsWatermarkIsFaintGrey();
    void pixelsArrowHeadIsFilled();
    void pixelsBoxFillsTakeTheirColours();
    void pixelsTextStandsOnItsBaseline();
    void painterSkipsShapesThatAreNotFinite();
    void measuresFollowTheFontSettings();

    void everyChangeRepaintsTheCanvas_data();
    void everyChangeRepaintsTheCanvas();
    void keptPicturesFollowEveryChange_data();
    void keptPicturesFollowEveryChange();
    void pickedForceLetGoLeavesTheCanvasAsItWas();

  private:
    void sizeCanvas(int width, int height);
    QList<RecordedCall> paint(int width, int height);

    // Made anew in init and deleted in cleanup; list_ is that window's table.
    WindowFixture* w_ = nullptr;
    DesktopListBox* list_ = nullptr;
};

void CanvasPaintingTest::init() {
    w_ = new WindowFixture;
    list_ = (*w_)->ListBox1();
}

void CanvasPaintingTest::cleanup() {
    delete w_;
    w_ = nullptr;
}

void CanvasPaintingTest::sizeCanvas(int width, int height) {
    DesktopCanvas* canvas = (*w_)->Canvas1();
    canvas->SetWidth(width);
    canvas->SetHeight(height);
    // Later expectations are computed from this size, so the test checks that it took effect.
    QCOMPARE(canvas->Width(), width);
    QCOMPARE(canvas->Height(), height);
}

QList<RecordedCall> CanvasPaintingTest::paint(int width, int height) {
    sizeCanvas(width, height);
    // Records each call as text; parseAll turns the text back into RecordedCall values. The single
    // 10 x 10 rectangle is the list of areas passed to the paint.
    RecordingGraphics g(width, height);
    (*w_)->Canvas1_Paint(*(*w_)->Canvas1(), g, {QRect(0, 0, 10, 10)});
    return RecordedCall::parseAll(g.calls());
}

void CanvasPaintingTest::watermarkTiling_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("rowStarts");  // x of each row's first text
    // In these cases each row starts either at -width or 135 further right.
    QTest::newRow("1010 x 434") << 1010 << 434 << 54
                                << QList<double>{-1010, -875, -1010, -875, -1010,
                                                 -1010, -875, -1010, -875};
    QTest::newRow("1050 x 400: the row y = H is drawn")
        << 1050 << 400 << 59
        << QList<double>{-1050, -915, -1050, -915, -1050, -915, -1050, -915, -1050};
    // Even a zero size yields one spot, at the origin.
    QTest::newRow("0 x 0: one text") << 0 << 0 << 1 << QList<double>{0};
    // With an empty rowStarts only the count is checked for this size.
    QTest::newRow("800 x 600") << 800 << 600 << 65 << QList<double>{};
}

void CanvasPaintingTest::watermarkTiling() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, count);
    QFETCH(QList<double>, rowStarts);
    const std::vector<QPointF> spots = WatermarkSpots(width, height);
    QCOMPARE(static_cast<int>(spots.size()), count);
    QList<double> starts;
    // NaN compares unequal to every y, so the first spot always opens a row.
    double lastY = kNaN;
    for (const QPointF& p : spots) {
        if (p.y() != lastY) {
            starts.append(p.x());
            lastY = p.y();
        }
    }
    if (!rowStarts.isEmpty()) {
        QCOMPARE(starts, rowStarts);
    }
    // The first spot lies at y = -height.
    QCOMPARE(spots.front().y(), -static_cast<double>(height));

    // Drawn between the rotation and its undoing, each centred on its spot.
    RecordingGraphics g(width, height);
    // The fourth colour value counts transparency; the text calls must carry it unchanged.
    g.DrawingColor = Color::RGB(0, 0, 0, 230);
    DrawWatermark(g, QStringLiteral("Vektrano"), width, height, 0.7853981625);
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    // The count texts plus SaveState, Translate, Rotate and RestoreState.
    QCOMPARE(calls.size(), count + 4);
    // The translation goes to the canvas centre, for example (505, 217) for 1010 x 434.
    QCOMPARE(g.calls().mid(0, 3),
             QStringList({"SaveState",
                          QStringLiteral("Translate(%1,%2)").arg(width * 0.5).arg(height * 0.5),
                          "Rotate(0.7853981625)"}));
    QCOMPARE(g.calls().last(), QStringLiteral("RestoreState"));
    const double w = g.StringWidth(QStringLiteral("Vektrano"));
    const double h = g.TextHeight();
    // Each text is moved left and up by half its measured width and height, so its centre lies on
    // its spot.
    QVERIFY(calls[3].argsNear({spots[0].x() - w * 0.5, spots[0].y() - h * 0.5, 0}, 1e-9));
    QCOMPARE(calls[3].color, QStringLiteral("rgba(0,0,0,230)"));
}

void CanvasPaintingTest::paintDrawsFourLayersInOrder() {
    // 25 kN at 30° gives Fx = 25 * cos(30°) = 21.6506 and Fy = 12.5, which the box shows below.
    AddForceRow(*list_, "25", "30");
    (*w_)->BerechneWerte();
    const QList<RecordedCall> calls = paint(1010, 434);
    // The first layer is a white fill over the whole canvas with transparency 0, which is opaque,
    // as pixelsBackgroundCoversTheCanvas shows. Calls 1 to 58 are the watermark, then the diagram
    // follows, and the box's ten texts come last.
    QCOMPARE(calls[0].describe(), QStringLiteral("FillRectangle(0.000,0.000,1010.000,434.000) "
                                                 "rgba(255,255,255,0) "));
    QCOMPARE(calls[1].name, QStringLiteral("SaveState"));
    QCOMPARE(calls[2].describe(), QStringLiteral("Translate(505.000,217.000)  "));
    // The watermark turns by PI / 180 * 45, that is 45° in radians.
    QVERIFY(calls[3].argsNear({(*w_)->PI / 180 * 45}, 1e-12));
    // For 1010 x 434, 54 watermark texts fill indices 4 to 57.
    for (int i = 4; i < 4 + 54; ++i) {
        QCOMPARE(calls[i].text, QStringLiteral("Vektrano"));
        QCOMPARE(calls[i].color, QStringLiteral("rgba(0,0,0,230)"));
    }
    QCOMPARE(calls[58].name, QStringLiteral("RestoreState"));
    // The angle diagram in untransformed canvas coordinates: its horizontal axis first.
    QVERIFY2(calls[59].argsNear({0, 217, 1010, 217}), qPrintable(calls[59].describe()));
    // The results box last, over the diagram.
    QCOMPARE(texts(calls.mid(calls.size() - 10)),
             QStringList({"Summe Fx und Fy:", "21.6506 kN   12.5000 kN", "Resultierende Kraft:",
                          "25.0000 kN", "Resultierender Winkel:", "30.0000°",
                          "Summe der Momente:", "0.0000 kNm", "Abstand r:", "0.0000 m"}));
}

void CanvasPaintingTest::forcePolygonChoiceStillGetsTheResultsBox() {
    AddForceRow(*list_, "25", "30");
    (*w_)->BerechneWerte();
    (*w_)->LagePlan = false;
    // With LagePlan false no DrawOval is recorded, yet the box still ends the paint.
    const QList<RecordedCall> calls = paint(600, 300);
    for (const RecordedCall& c : calls) {
        QVERIFY2(c.name != QLatin1String("DrawOval"), "the angle diagram's circle");
    }
    QCOMPARE(texts(calls.mid(calls.size() - 10)).first(), QStringLiteral("Summe Fx und Fy:"));
}

void CanvasPaintingTest::resultsBoxTexts_data() {
    QTest::addColumn<ResultantValues>("values");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("defaults") << results(0, 0, 0, 0, 0, 0) << 4
                              << QStringList{"0.0000 kN   0.0000 kN", "0.0000 kN", "0.0000°",
                                             "0.0000 kNm", "0.0000 m"};
    // NaN prints as an en dash; infinity prints as ∞ together with its sign.
    QTest::newRow("empty table: r = 0 / 0")
        << results(0, 0, 0, 0, 0, kNaN) << 4
        << QStringList{"0.0000 kN   0.0000 kN", "0.0000 kN", "0.0000°", "0.0000 kNm", "– m"};
    QTest::newRow("pure couple: r = -inf")
        << results(0, 0, 0, 0, -20, -kInf) << 4
        << QStringList{"0.0000 kN   0.0000 kN", "0.0000 kN", "0.0000°", "-20.0000 kNm", "-∞ m"};
    // 45.0000000514 at 2 decimals shows 45.00, and every non-finite value shows ∞ or –.
    QTest::newRow("infinite resultant")
        << results(kInf, kInf, kInf, 45.0000000514, kNaN, kNaN) << 2
        << QStringList{"∞ kN   ∞ kN", "∞ kN", "45.00°", "– kNm", "– m"};
    // A negative angle also shows its counterpart within one turn: -30 + 360 = 330.
    QTest::newRow("negative direction")
        << results(0, 0, 5, -30, 0, 0) << 4
        << QStringList{"0.0000 kN   0.0000 kN", "5.0000 kN", "-30.0000° (330.0000°)", "0.0000 kNm",
                       "0.0000 m"};
    QTest::newRow("negative direction, 0 decimals")
        << results(0, 0, 5, -30, 0, 0) << 0
        << QStringList{"0 kN   0 kN", "5 kN", "-30° (330°)", "0 kNm", "0 m"};
    // -0.00001 rounds to 0.0000 but keeps its minus; its counterpart 359.99999 rounds to 360.0000.
    QTest::newRow("just below zero keeps its sign")
        << results(0, 0, 5, -0.00001, 0, 0) << 4
        << QStringList{"0.0000 kN   0.0000 kN", "5.0000 kN", "-0.0000° (360.0000°)", "0.0000 kNm",
                       "0.0000 m"};
    // An angle of 0 or more has no bracket: 180.0000002057 at 8 decimals shows 180.00000021.
    QTest::newRow("negative x axis, 8 decimals")
        << results(-5, 0, 5, 180.0000002057, 0, 0) << 8
        << QStringList{"-5.00000000 kN   0.00000000 kN", "5.00000000 kN", "180.00000021°",
                       "0.00000000 kNm", "0.00000000 m"};
    // 999.99999 rounds to 1000.0000 and only then gains its separator, giving 1'000.0000; -0.00001
    // becomes -0.0000.
    QTest::newRow("rounding carries into a grouped digit")
        << results(999.99999, -0.00001, 1000, 0, 0, 0) << 4
        << QStringList{"1'000.0000 kN   -0.0000 kN", "1'000.0000 kN", "0.0000°", "0.0000 kNm",
                       "0.0000 m"};
}

void CanvasPaintingTest::resultsBoxTexts() {
    QFETCH(ResultantValues, values);
    QFETCH(int, decimals);
    QFETCH(QStringList, expected);
    QCOMPARE(ResultsBoxValues(values, decimals), expected);
}

void CanvasPaintingTest::resultsBoxPositionsAndFont() {
    (*w_)->SchriftGroesse = 30;
    RecordingGraphics g(1010, 434);
    g.recordState = true;
    g.Bold = true;
    g.DrawingColor = Color::RGB(255, 0, 0);
    (*w_)->ZeichneErgebnisse(g, 5, 15);
    const QStringList labels = ResultsBoxLabels();
    const QStringList values = ResultsBoxValues(results(0, 0, 0, 0, 0, 0), (*w_)->Dezimalstellen);
    QStringList expected;
    for (int i = 0; i < 5; ++i) {
        expected.append(QStringLiteral("DrawText(\"%1\",5,%2,0) rgba(128,128,128,0) size=12")
                            .arg(labels[i])
                            .arg(15 + 25 * i));
        expected.append(QStringLiteral("DrawText(\"%1\",155,%2,0) rgba(128,128,128,0) size=12")
                            .arg(values[i])
                            .arg(15 + 25 * i));
    }
    QCOMPARE(g.calls(), expected);
    QVERIFY(!g.Bold);
}

void CanvasPaintingTest::nonFiniteTableStillPaintsEverything_data() {
    QTest::addColumn<QStringList>("forces");  // force and angle, in pairs
    QTest::addColumn<QString>("resultantLine");
    // The test names state the expected cause: an angle of 1e999 leaves the sines not numbers,
    // while a force of 1e999 gives an infinite resultant.
    QTest::newRow("angle 1e999: sines are not numbers")
        << QStringList{"25", "1e999", "10", "30"} << QStringLiteral("– kN");
    QTest::newRow("force 1e999: R infinite")
        << QStringList{"1e999", "30", "10", "90"} << QStringLiteral("∞ kN");
    // An infinite force and its negative add up to inf - inf, which is NaN.
    QTest::newRow("force -1e999 and 1e999: R not a number")
        << QStringList{"-1e999", "0", "1e999", "0"} << QStringLiteral("– kN");
}

void CanvasPaintingTest::nonFiniteTableStillPaintsEverything() {
    QFETCH(QStringList, forces);
    QFETCH(QString, resultantLine);
    for (int i = 0; i + 1 < forces.size(); i += 2) {
        AddForceRow(*list_, forces[i], forces[i + 1]);
    }
    (*w_)->BerechneWerte();
    // Both diagrams are painted from the same calculated table.
    for (bool lagePlan : {true, false}) {
        (*w_)->LagePlan = lagePlan;
        const QList<RecordedCall> calls = paint(1010, 434);
        for (const RecordedCall& c : calls) {
            for (double a : c.args) {
                // No recorded argument may be NaN or infinite, and no text may show nan or inf;
                // the box prints – and ∞ instead.
                QVERIFY2(std::isfinite(a), qPrintable(c.describe()));
            }
            QVERIFY2(
                !c.text.contains(QLatin1String("nan")) && !c.text.contains(QLatin1String("inf")),
                qPrintable(c.text));
        }
        // The box's ten texts are the last ten calls, labels and values taking turns, so index 3
        // is the resultant's value.
        const QStringList box = texts(calls.mid(calls.size() - 10));
        QCOMPARE(box.size(), 10);
        QCOMPARE(box[0], QStringLiteral("Summe Fx und Fy:"));
        QCOMPARE(box[3], resultantLine);
        QCOMPARE(box[8], QStringLiteral("Abstand r:"));
    }
    // The real painter takes the same paint.
    (*w_)->LagePlan = true;
    sizeCanvas(400, 300);
    const QImage image = paintImage(
        400, 300, [this](Graphics& g) { (*w_)->Canvas1_Paint(*(*w_)->Canvas1(), g, {}); });
    // Counts dark, neutral grey pixels in the top-left area where the box's first lines sit. More
    // than 20 means the real painter drew text there despite the values.
    int grey = 0;  // the results box's text at the top left
    for (int y = 3; y < 20; ++y) {
        for (int x = 5; x < 100; ++x) {
            const QColor c = image.pixelColor(x, y);
            grey += c.red() < 180 && c.red() == c.green() && c.green() == c.blue();
        }
    }
    QVERIFY(grey > 20);
}

void CanvasPaintingTest::pixelsBackgroundCoversTheCanvas() {
    sizeCanvas(300, 200);
    const QImage image = paintImage(
        300, 200, [this](Graphics& g) { (*w_)->Canvas1_Paint(*(*w_)->Canvas1(), g, {}); }, Qt::red);
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > c.green() + 50;
        }
    }
    QCOMPARE(red, 0);
    QCOMPARE(image.pixelColor(299, 0), QColor(Qt::white));
}

void CanvasPaintingTest::pixelsWatermarkIsFaintGrey() {
    const QImage image = paintImage(400, 300, [](Graphics& g) {
        // Black with transparency 230 over white leaves 255 * 230 / 255 = 230 in each channel, so
        // the darkest pixel lies near 230. Red equal to blue on every pixel keeps the mark neutral
        // grey.
        g.DrawingColor = Color::RGB(0, 0, 0, 230);
        DrawWatermark(g, QStringLiteral("Vektrano"), 400, 300, 0.7853981625);
    });
    int darkest = 255;
    int marked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QCOMPARE(c.red(), c.blue());
            darkest = std::min(darkest, c.red());
            marked += c.red() < 250;
        }
    }
    QVERIFY(marked > 100);
    QVERIFY2(darkest >= 227 && darkest <= 233, qPrintable(QString::number(darkest)));
}

void CanvasPaintingTest::pixelsArrowHeadIsFilled() {
    const QImage image = paintImage(200, 100, [](Graphics& g) {
        g.DrawingColor = Color::Black();
        // The shaft runs from (10, 50) to (110, 50).
        DrawArrowShape(g, 10, 50, 110, 50, -15, 20);
    });
    // Inside the head, 3 px off the shaft line, and just outside it.
    QVERIFY(image.pixelColor(100, 53).red() < 60);
    QVERIFY(image.pixelColor(100, 46).red() < 60);
    QVERIFY(image.pixelColor(100, 58).red() > 240);
    // The shaft alone is thin there.
    QVERIFY(image.pixelColor(60, 50).red() < 100);
    QVERIFY(image.pixelColor(60, 53).red() > 240);
    // Nothing beyond the tip.
    QVERIFY(image.pixelColor(113, 50).red() > 240);
}

// Each box's fill reaches the sampled points at x 17 and 117, left of the box's x of 20 and 120.
void CanvasPaintingTest::pixelsBoxFillsTakeTheirColours() {
    const QImage image = paintImage(300, 100, [](Graphics& g) {
        g.FontSize = 16;
        DrawLabelBox(g, QStringLiteral("F1"), 20, 20, 40, 20, Color::RGB(255, 200, 180),
                     Color::RGB(127, 100, 90), Color::RGB(127, 100, 90));
        DrawLabelBox(g, QStringLiteral("R"), 120, 20, 40, 20, Color::RGB(0, 0, 255, 200),
                     Color::RGB(0, 0, 127), Color::RGB(0, 0, 255));
    });
    // In the 5 px margin left of the text, half way down.
    const QColor row = image.pixelColor(17, 30);
    QVERIFY2(std::abs(row.red() - 255) <= 1 && std::abs(row.green() - 200) <= 1 &&
                 std::abs(row.blue() - 180) <= 1,
             qPrintable(row.name()));
    // Translucent blue (alpha 200 of 255 transparent) over white.
    const QColor blue = image.pixelColor(117, 30);
    QVERIFY2(
        std::abs(blue.red() - 200) <= 2 && std::abs(blue.green() - 200) <= 2 && blue.blue() == 255,
        qPrintable(blue.name()));
    // The border is stroked in its own colour, the inside of the box is not.
    const QColor border = image.pixelColor(15, 30);
    QVERIFY2(border.red() < 200, qPrintable(border.name()));
}

void CanvasPaintingTest::pixelsTextStandsOnItsBaseline() {
    const QImage image = paintImage(100, 80, [](Graphics& g) {
        g.FontSize = 30;
        g.DrawingColor = Color::Black();
        // The y passed to DrawText is the baseline: the lowest dark row of H at size 30 drawn at
        // 50 must be 49 or 50.
        g.DrawText(QStringLiteral("H"), 20, 50);
    });
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).red() < 128) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    QVERIFY2(bottom == 49 || bottom == 50, qPrintable(QString::number(bottom)));
    QVERIFY2(top > 20 && top < 35, qPrintable(QString::number(top)));
}

void CanvasPaintingTest::painterSkipsShapesThatAreNotFinite() {
    // Each call with a NaN or infinite coordinate draws nothing, and the path fails IsFinite. Only
    // the final 20 x 20 square at (40, 40) is dark, exactly 400 pixels.
    const QImage image = paintImage(100, 100, [](Graphics& g) {
        g.DrawingColor = Color::Black();
        g.PenSize = 3;
        g.DrawLine(10, 10, kNaN, 50);
        g.DrawLine(-kInf, 50, 90, 50);
        g.FillRectangle(10, 10, kInf, 20);
        g.FillRoundRectangle(kNaN, 10, 20, 20, 5, 5);
        g.DrawOval(10, 10, 20, kNaN);
        g.FontSize = 20;
        g.DrawText(QStringLiteral("H"), kNaN, 50);
        GraphicsPath path;
        path.MoveToPoint(10, 10);
        path.AddLineToPoint(kNaN, 90);
        path.AddLineToPoint(90, 90);
        QVERIFY(!path.IsFinite());
        g.FillPath(path);
        // A shape after them is drawn as usual.
        g.FillRectangle(40, 40, 20, 20);
    });
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += image.pixelColor(x, y).red() < 128;
        }
    }
    QCOMPARE(dark, 400);
}

void CanvasPaintingTest::measuresFollowTheFontSettings() {
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PainterGraphics g(painter, 10, 10, QGuiApplication::font());
    const QString text = QStringLiteral("Resultierende Kraft:");
    g.FontSize = 12;
    const double small = g.StringWidth(text);
    const double smallHeight = g.TextHeight();
    g.FontSize = 24;
    // StringWidth and TextHeight follow FontSize and Bold as soon as they are set on g: going from
    // 12 to 24 more than 1.8 times each, and back at 12 the width is identical.
    QVERIFY(g.StringWidth(text) > 1.8 * small);
    QVERIFY(g.TextHeight() > 1.8 * smallHeight);
    g.Bold = true;
    const double bold = g.StringWidth(text);
    QVERIFY(bold > g.TextHeight());
    g.Bold = false;
    QVERIFY(g.StringWidth(text) < bold);
    g.FontSize = 12;
    QCOMPARE(g.StringWidth(text), small);
    // The current font's pixel size equals FontSize.
    QCOMPARE(g.CurrentFont().pixelSize(), 12);
}

void CanvasPaintingTest::everyChangeRepaintsTheCanvas_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("edited force") << 0;
    QTest::newRow("wheeled force") << 1;
    QTest::newRow("added force, its edit ended") << 2;
    QTest::newRow("cleared table") << 3;
    QTest::newRow("loaded task") << 4;
}

void CanvasPaintingTest::everyChangeRepaintsTheCanvas() {
    QFETCH(int, change);
    Vektrano& w = w_->window();
    AddForceRow(*list_, "10", "0");
    w.BerechneWerte();
    DesktopCanvas* canvas = w.Canvas1();
    QStringList shown;
    // The hook records instead of drawing and keeps the texts of the latest real paint in shown.
    canvas->Paint = [&w, canvas, &shown](Graphics&, const std::vector<QRect>& areas) {
        RecordingGraphics g(canvas->Width(), canvas->Height());
        w.Canvas1_Paint(*canvas, g, areas);
        shown = texts(RecordedCall::parseAll(g.calls()));
    };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Waits for the first paint after showing; QTRY_VERIFY keeps processing events until the
    // condition holds.
    QTRY_VERIFY(!shown.isEmpty());
    // The value line follows its label: one row of 10 at 0° gives Fx = 10 and Fy = 0.
    const QString before = shown.at(shown.indexOf(QStringLiteral("Summe Fx und Fy:")) + 1);
    QCOMPARE(before, QStringLiteral("10.0000 kN   0.0000 kN"));
    // Emptied so that the next wait can only be satisfied by a paint after the change.
    shown.clear();

    switch (change) {
        case 0:
            list_->SetCellTextAt(0, 1, QStringLiteral("50"));
            w.ListBox1_CellAction(*list_, 0, 1);
            break;
        case 1: {
            // The cell centre in viewport coordinates, moved down by the header height into the
            // list box's own coordinates.
            const QPoint cell = list_->visualRect(list_->model()->index(0, 1)).center() +
                                QPoint(0, list_->HeaderHeight());
            QVERIFY(w.ListBox1_MouseWheel(*list_, cell.x(), cell.y(), 0, 1));
            break;
        }
        case 2:
            w.ErstelleKraftEinwirkend();
            w.ListBox1_CellAction(*list_, 1, 1);
            break;
        case 3:
            w.LöscheListbox();
            break;
        case 4: {
            // The task file is read from the folder named by VEKTRANO_TEST_DATA.
            const FolderItem file(qEnvironmentVariable("VEKTRANO_TEST_DATA") +
                                  QStringLiteral("/taskfiles/two_rows.csv"));
            w.ImportiereCSVInListBox(*list_, &file);
            break;
        }
    }
    QTRY_VERIFY(!shown.isEmpty());
    const QString after = shown.at(shown.indexOf(QStringLiteral("Summe Fx und Fy:")) + 1);
    // The new values must match the box for the window's current results, and must differ from
    // before.
    QCOMPARE(after, ResultsBoxValues(CurrentResults(w), w.Dezimalstellen).first());
    QVERIFY(after != before);
}

void CanvasPaintingTest::keptPicturesFollowEveryChange_data() {
    QTest::addColumn<bool>("polygon");
    QTest::addColumn<int>("change");
    const char* const changes[] = {
        "force edited",  "angle edited",   "reference angle checked", "row selected", "row removed",
        "font size 30",  "no decimals",    "canvas resized",          "zoomed",       "panned",
        "table cleared", "move-mode tick", "diagram switched",
    };
    // Thirteen changes for each diagram give 26 rows; the change index selects a case in the
    // switch below.
    for (bool polygon : {false, true}) {
        for (int change = 0; change < static_cast<int>(std::size(changes)); ++change) {
            QTest::addRow("%s, %s", polygon ? "force polygon" : "angle diagram", changes[change])
                << polygon << change;
        }
    }
}

// Paints the canvas until its groups are kept, makes one change a user can make, and
// paints again: what comes from kept pictures looks as the diagram drawn afresh, in the
// first paint after the change and once the new groups are kept too.
void CanvasPaintingTest::keptPicturesFollowEveryChange() {
    QFETCH(bool, polygon);
    QFETCH(int, change);
    Vektrano& w = w_->window();
    Toolbar1& bar = *w.Toolbar11();
    FillForces(w, {{"10", "0"}, {"20", "90"}, {"30", "45"}, {"15", "200"}});
    list_->SetSelectedRowIndex(1);
    w.LagePlan = !polygon;
    for (int i = 0; i < 3; ++i) {
        paintCanvas(w, true);
    }

    // Chooses an entry by its text from the given toolbar button's menu.
    const auto choose = [&](DesktopToolbarButton& item, const char* text) {
        DesktopMenuItem choice(QString::fromLatin1(text));
        w.Toolbar11_MenuItemSelected(bar, item, choice);
    };
    switch (change) {
        case 0:
            list_->SetCellTextAt(0, 1, QStringLiteral("40"));
            w.ListBox1_CellAction(*list_, 0, 1);
            break;
        case 1:
            list_->SetCellTextAt(2, 2, QStringLiteral("300"));
            w.ListBox1_CellAction(*list_, 2, 2);
            break;
        case 2:
            // The box state is set directly, so the calculation is run explicitly afterwards.
            list_->SetCellCheckBoxStateAt(3, 3, DesktopListBox::CheckBoxStates::Checked);
            w.BerechneWerte();
            break;
        case 3:
            list_->SetSelectedRowIndex(2);
            break;
        case 4:
            w.Toolbar11_Pressed(bar, *bar.ToolItemEntfernen);
            break;
        case 5:
            choose(*bar.ToolItemSchriftgrösse, "30");
            break;
        case 6:
            choose(*bar.ToolItemDezimal, "0");
            break;
        case 7:
            sizeCanvas(700, 300);
            break;
        case 8:
            // Zoom and pan act only with LagePlan false, so cases 8 and 9 switch it off first and
            // end up painting the polygon in both rows.
            w.LagePlan = false;
            w.Canvas1_MouseWheel(*w.Canvas1(), 0, 0, 0, -1);
            break;
        case 9:
            w.LagePlan = false;
            QVERIFY(w.Canvas1_MouseDown(*w.Canvas1(), 100, 100));
            w.Canvas1_MouseDrag(*w.Canvas1(), 160, 70);
            break;
        case 10:
            w.Toolbar11_Pressed(bar, *bar.ToolItemLeeren);
            break;
        case 11:
            w.Bewegen = true;
            w.Timer1_Action(*w.Timer1());
            break;
        case 12:
            w.Toolbar11_Pressed(bar, *bar.ToolItemSwitch);
            break;
    }
    for (int paint = 0; paint < 4; ++paint) {
        const QImage kept = paintCanvas(w, true);
        // Zero differing pixels are allowed, with the tolerance of 2 per channel.
        QCOMPARE(differingPixels(kept, paintCanvas(w, false)), 0);
    }
}

// Rows "30,180" and "10,170" in font size 30 put the resultant's label left of the canvas's
// origin. A force picked in the table with the mouse and let go with Escape leaves the canvas
// on the screen as it was, though its texts are drawn from kept glyphs and pictures by then.
void CanvasPaintingTest::pickedForceLetGoLeavesTheCanvasAsItWas() {
    Vektrano& w = w_->window();
    Toolbar1& bar = *w.Toolbar11();
    FillForces(w, {{"30", "180"}, {"10", "170"}});
    DesktopMenuItem size(QStringLiteral("30"));
    w.Toolbar11_MenuItemSelected(bar, *bar.ToolItemSchriftgrösse, size);
    // Every text of the first paint is drawn by the painter itself.
    TextCache::instance().clear();
    // Both caches are reached through instance(), so clearing them here keeps glyphs and pictures
    // from earlier tests out of this one.
    GroupCache::instance().clear();
    DesktopCanvas* canvas = w.Canvas1();
    int paints = 0;
    // Wraps the canvas's current paint, captured by value, so it still draws while the counter
    // rises.
    canvas->Paint = [paint = canvas->Paint, &paints](Graphics& g, const std::vector<QRect>& areas) {
        paint(g, areas);
        ++paints;
    };
    // Grabs what the screen shows over the canvas's area, placed by mapping the canvas origin into
    // the window.
    const auto onScreen = [&w, canvas] {
        const QPoint at = canvas->mapTo(&w, QPoint(0, 0));
        return w.screen()
            ->grabWindow(w.winId(), at.x(), at.y(), canvas->width(), canvas->height())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(paints > 0);
    const QImage before = onScreen();

    int seen = paints;
    // Clicking the first cell selects row 0. Its repaint shows the other force faint, so the
    // screen must differ from the first capture.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                      list_->visualRect(list_->model()->index(0, 0)).center());
    QCOMPARE(list_->SelectedRowIndex(), 0);
    QTRY_VERIFY(paints > seen);
    QVERIFY(differingPixels(onScreen(), before) > 0);  // the other force is faint

    seen = paints;
    // Escape clears the selection to -1. After the repaint every pixel must match the first
    // capture again.
    QTest::keyClick(list_, Qt::Key_Escape);
    QCOMPARE(list_->SelectedRowIndex(), -1);
    QTRY_VERIFY(paints > seen);
    QCOMPARE(differingPixels(onScreen(), before), 0);
}

VEKTRANO_TEST_MAIN(CanvasPaintingTest)
#include "test_canvas_painting.moc"
