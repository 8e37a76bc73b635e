// The QPainter devices: a developed cone drawn into an image, turned texts placed by
// their codes, the graphics box's prompt, cursor and mouse units, and printing to PDF.

#include <gtest/gtest.h>

#include "DisplayUiSupport.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "display/ObjectDisplay.h"
#include "display/ui/GraphicsBox.h"
#include "display/ui/PainterDevice.h"
#include "items/cones_cylinders/RightCone.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "settings/AppContext.h"

using namespace tessaro;

namespace {

using tessaro::testing::App;

class PainterDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        saved_ = gOptions;
        gOptions.DisplayCutColor = 0x0000FF;   // red
        gOptions.DisplayFoldColor = 0x00AA00;  // green
        gOptions.DisplayTextColor = 0;         // black
    }
    void TearDown() override { gOptions = saved_; }

private:
    COptions saved_;
};

// A world window around [x0, x1] x [y0, y1] with y up and equal units along both axes.
void FitScale(DrawingDevice& d, double x0, double y0, double x1, double y1) {
    const double unitsPerPixel = std::max((x1 - x0) / d.PixelWidth(), (y1 - y0) / d.PixelHeight()) * 1.1;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double w = d.PixelWidth() * unitsPerPixel, h = d.PixelHeight() * unitsPerPixel;
    d.SetScaleCorners(cx - w / 2, cy + h / 2, cx + w / 2, cy - h / 2);
}

// Whether a pixel within one pixel of (x, y) has the colour.
bool ColourNear(const QImage& image, double x, double y, QRgb colour) {
    const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int qx = px + dx, qy = py + dy;
            if (image.valid(qx, qy) && (image.pixel(qx, qy) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        }
    return false;
}

TEST_F(PainterDeviceTest, DevelopedConeShowsItsOutlineInTheCutColourAndFoldsInTheFoldColour) {
    CRightCone cone;  // D 600, d 200, H 900
    cone.BaseRad = 300;
    cone.ConeAngle = std::atan(200.0 / 900.0);
    cone.CPHeight1 = 900;
    cone.segs = 12;
    cone.DevelopModel();
    const CRuleSurf& s = *cone.PatternSurface();

    auto device = std::make_shared<CImageDevice>(800, 600);
    CObjectDisplay display;
    display.DisplayDevice = device;
    display.Device = device;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const PointsPtr& list : {s.List1, s.List2})
        for (const C3DPoint& p : *list) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    FitScale(*device, x0, y0, x1, y1);
    device->Clear();
    for (int i = 1; i <= s.List1->Count(); ++i) display.DrawLine(s.List1->Item(i), s.List2->Item(i), 2);
    display.DrawList(*s.List1, 1);
    display.DrawList(*s.List2, 1);
    const QImage& image = device->Image();

    const QRgb cut = qRgb(255, 0, 0), fold = qRgb(0, 170, 0), back = qRgb(255, 255, 255);
    int outlineSamples = 0;
    for (const PointsPtr& list : {s.List1, s.List2})
        for (int i = 1; i < list->Count(); ++i)
            for (int k = 0; k <= 8; ++k) {
                const C3DPoint& a = list->Item(i);
                const C3DPoint& b = list->Item(i + 1);
                const double x = a.x + (b.x - a.x) * k / 8, y = a.y + (b.y - a.y) * k / 8;
                EXPECT_TRUE(ColourNear(image, device->ToPixelX(x), device->ToPixelY(y), cut))
                    << "outline point " << x << ", " << y;
                ++outlineSamples;
            }
    EXPECT_GT(outlineSamples, 200);
    // The folds between the two edges in their own colour; the apex, off the pattern, blank.
    for (int i = 2; i < s.List1->Count(); ++i) {
        const C3DPoint m((s.List1->Item(i).x + s.List2->Item(i).x) / 2, (s.List1->Item(i).y + s.List2->Item(i).y) / 2, 0);
        EXPECT_TRUE(ColourNear(image, device->ToPixelX(m.x), device->ToPixelY(m.y), fold)) << "fold " << i;
    }
    EXPECT_EQ(image.pixel(static_cast<int>(device->ToPixelX(0)), static_cast<int>(device->ToPixelY(0))), back);
    // On screen every line is one pixel wide: no cut pixel has cut pixels on both sides
    // across a horizontal run of three.
    int thick = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x)
            if (image.pixel(x - 1, y) == cut && image.pixel(x, y) == cut && image.pixel(x + 1, y) == cut &&
                image.pixel(x, y - (y > 0)) == cut && y + 1 < image.height() && image.pixel(x, y + 1) == cut)
                ++thick;
    EXPECT_EQ(thick, 0);
}

// The bounding box of the dark pixels.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box = box.united(QRect(x, y, 1, 1));
    return box;
}

TEST_F(PainterDeviceTest, TurnedTextLandsWhereItsCodePlacesIt) {
    struct Case {
        double degrees;
        std::int16_t code;
    };
    const Case cases[] = {{0, 0}, {0, 8}, {0, 4}, {90, 6}, {90, 2}, {180, 5}, {270, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, code " << c.code);
        CImageDevice device(400, 400);
        device.SetScaleCorners(0, 400, 400, 0);  // one pixel a unit, y up
        device.Clear();
        const double angle = c.degrees * PI / 180;
        device.Text(C3DPoint(200, 200, 0), "MWMWMW", 16, angle, c.code, false);
        // The box the code asks for, from the font's own measures.
        device.SetFont("Arial", 16, false);
        const double w = device.TextWidth("MWMWMW"), h = -device.TextHeight("MWMWMW");
        const double kx = c.code % 3 == 0 ? 0 : (c.code % 3 == 1 ? 1 : 0.5), ky = 0.5 * (c.code / 3);
        const double ux = std::cos(angle), uy = -std::sin(angle), vx = std::sin(angle), vy = std::cos(angle);
        const double sx = 200 - kx * w * ux - ky * h * vx, sy = 200 - kx * w * uy - ky * h * vy;
        QRectF expected;
        for (double a : {0.0, 1.0})
            for (double b : {0.0, 1.0})
                expected = expected.united(QRectF(sx + a * w * ux + b * h * vx, sy + a * w * uy + b * h * vy, 0.001, 0.001));
        const QRect ink = InkBox(device.Image());
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(expected.adjusted(-2, -2, 2, 2).contains(QRectF(ink))) << "ink outside its box";
        // The ink fills most of the box along the text.
        const bool alongX = std::fabs(ux) > 0.5;
        const double inkLength = alongX ? ink.width() : ink.height();
        EXPECT_GT(inkLength, 0.8 * w);
    }
}

TEST_F(PainterDeviceTest, GraphicsBoxShowsPromptAndCrossAndReportsDrawingUnits) {
    CGraphicsBox box;
    box.resize(200, 100);
    box.show();
    QApplication::processEvents();
    auto device = box.Device();
    ASSERT_EQ(device->PixelWidth(), 200);
    device->SetScaleCorners(-10, 5, 10, -5);  // 10 pixels a unit, y up, origin in the middle
    device->ToolTipText = "Select first point";
    device->MousePointer = 2;
    box.SyncPrompt();
    EXPECT_EQ(box.toolTip().toStdString(), "Select first point");
    EXPECT_EQ(box.cursor().shape(), Qt::CrossCursor);

    struct Press {
        int button, shift;
        double x, y;
    };
    std::vector<Press> presses;
    QObject::connect(&box, &CGraphicsBox::MouseDown,
                     [&](int button, int shift, double x, double y) { presses.push_back({button, shift, x, y}); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 25), box.mapToGlobal(QPointF(150, 25)), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&box, &press);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].button, 1);
    EXPECT_EQ(presses[0].shift, 1);
    EXPECT_NEAR(presses[0].x, 5, 1e-9);
    EXPECT_NEAR(presses[0].y, 2.5, 1e-9);

    device->MousePointer = 0;
    device->ToolTipText.clear();
    box.SyncPrompt();
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(box.toolTip().isEmpty());

    // What the device draws is what the box shows.
    device->Clear();
    device->Polyline({{-5, 0}, {5, 0}}, 1, false);
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 50), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(100, 20), QColor(255, 255, 255));
}

TEST_F(PainterDeviceTest, LinesFarBeyondTheImageAreCutToIt) {
    CImageDevice device(100, 100);  // pixel scale
    device.Clear();
    device.Polyline({{-1e7f, 50}, {1e7f, 50}, {1e7f, 1e7f}}, 1, false);  // a deep zoom
    device.Polyline({{20, -5e6f}, {20, 5e6f}}, 2, false);
    const QImage& image = device.Image();
    for (int x = 0; x < 100; ++x) {
        SCOPED_TRACE(x);
        if (x != 20) {
            EXPECT_EQ(image.pixelColor(x, 50), QColor(255, 0, 0));
        }
        if (x != 50) {
            EXPECT_EQ(image.pixelColor(20, x), QColor(0, 170, 0));
        }
    }
    EXPECT_EQ(image.pixelColor(99, 99), QColor(255, 255, 255));
    // Dotted and wide pens are drawn too.
    device.DrawStyle = DrawStyles::Dotted;
    device.Polyline({{0, 80}, {99, 80}}, 0, false);
    int dotted = 0;
    for (int x = 0; x < 100; ++x) dotted += device.Image().pixelColor(x, 80) != QColor(255, 255, 255);
    EXPECT_GT(dotted, 20);
    EXPECT_LT(dotted, 80);
}

TEST_F(PainterDeviceTest, InvertingLineDrawnTwiceLeavesNothing) {
    CImageDevice device(50, 50);
    device.Clear();
    device.DrawMode = DrawModes::Invert;
    device.DrawStyle = DrawStyles::Dotted;
    const QImage before = device.Image().copy();
    device.Line(5, 5, 40, 30, 0);
    EXPECT_NE(device.Image(), before);
    device.Line(5, 5, 40, 30, 0);
    EXPECT_EQ(device.Image(), before);
}

// ---- printing ---------------------------------------------------------------------------------

struct MeasuringPrinter : CPrinterDevice {
    using CPrinterDevice::CPrinterDevice;
    std::vector<std::vector<PixelPoint>> lines;
    std::vector<std::int16_t> widths;
    std::vector<std::int32_t> colours;
    void PixelPolyline(const std::vector<PixelPoint>& p) override {
        lines.push_back(p);
        widths.push_back(DrawWidth);
        colours.push_back(ForeColor);
        CPrinterDevice::PixelPolyline(p);
    }
};

int PdfPages(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const std::string pdf = f.readAll().toStdString();
    // Page objects, not the page tree ("/Type /Pages").
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (at + 11 < pdf.size() && pdf[at + 11] != 's') ++pages;
    return pages;
}

std::shared_ptr<QPrinter> PdfPrinter(const QString& file) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return printer;
}

TEST_F(PainterDeviceTest, PrintScaleTwoPrintsTenUnitsAsTwentyMillimetresOnePagePerFrame) {
    QTemporaryDir dir;
    const QString file = dir.filePath("frames.pdf");
    auto device = std::make_shared<MeasuringPrinter>(PdfPrinter(file));
    EXPECT_NEAR(device->Width() / device->DotsPerInchX() * 25.4, 210, 0.5);

    CObjectDisplay display;
    display.PrintDevice = device;
    display.DisplayDevice = std::make_shared<CImageDevice>(100, 100);
    display.PrintRequested = true;
    display.PrintUnits = 6;
    display.PrintScale = 2;
    display.PrintXCalibration = 1;
    display.PrintYCalibration = 1;
    display.PrinterPage = std::make_shared<CPrintPage>();
    display.PrinterPage->OriginPoint = std::make_shared<C3DPoint>(0, 0, 0);
    display.PrinterPage->PageLength = 90;
    display.PrinterPage->PageWidth = 130;
    display.PrinterPage->ListBoundaryPoints();

    for (int frame = 0; frame < 3; ++frame) {
        display.SelectDevice();  // starts the page with a blank line
        display.SetPrintScale();
        display.DrawLine(C3DPoint(10, 20, 0), C3DPoint(20, 20, 0), 1);
        display.DrawLine(C3DPoint(10, 20, 0), C3DPoint(10, 30, 0), 2);
        device->NewPage();
    }
    device->EndDoc();

    ASSERT_EQ(device->lines.size(), 6u);
    for (std::size_t i = 0; i < device->lines.size(); ++i) {
        const auto& l = device->lines[i];
        ASSERT_EQ(l.size(), 2u);
        const double pixels = std::hypot(l[1].x - l[0].x, l[1].y - l[0].y);
        EXPECT_NEAR(pixels / device->DotsPerInchX() * 25.4, 20, 0.05) << "line " << i;
        EXPECT_EQ(device->colours[i], 0);                   // black on paper
        EXPECT_EQ(device->widths[i], i % 2 == 0 ? 3 : 1);   // cut lines heavier than folds
    }
    EXPECT_EQ(device->PageCount(), 3);
    EXPECT_EQ(PdfPages(file), 3);
}

TEST_F(PainterDeviceTest, PagesOnlyForWhatWasPrinted) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int lines;          // printed lines, a new page after each
        bool doubleNewPage; // a second NewPage straight after the first
        int pages;
    };
    const Case cases[] = {{"one", 1, false, 1}, {"two", 2, true, 2}, {"five", 5, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString(c.name) + ".pdf");
        CPrinterDevice device(PdfPrinter(file));
        for (int i = 0; i < c.lines; ++i) {
            device.PrintLine("Point 1  12.5  3");
            device.NewPage();
            if (c.doubleNewPage) device.NewPage();
        }
        device.EndDoc();
        EXPECT_EQ(device.PageCount(), c.pages);
        EXPECT_EQ(PdfPages(file), c.pages);
    }
    // A long table runs on to further pages by itself.
    const QString file = dir.filePath("table.pdf");
    CPrinterDevice device(PdfPrinter(file));
    device.SetFont("Arial", 40, false);
    for (int i = 0; i < 40; ++i) device.PrintLine("row " + std::to_string(i));
    device.EndDoc();
    EXPECT_GE(PdfPages(file), 2);
}

} // namespace

// The pixels of a colour in an image, as points.
std::vector<QPoint> PixelsOf(const QImage& image, QRgb colour, QPoint shift = {}) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) found.push_back(QPoint(x, y) + shift);
    return found;
}

// Whether every point of a lies within one pixel of a point of b.
bool NextTo(const std::vector<QPoint>& a, const std::vector<QPoint>& b) {
    for (const QPoint& p : a)
        if (std::none_of(b.begin(), b.end(), [&](const QPoint& q) {
                return std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1;
            }))
            return false;
    return true;
}

// Thin solid lines that the image device sets itself keep the painter's line rules:
// one pixel wide, the last point of a polyline and segments of no length left out,
// and a line cut by the image's edge sets the pixels the whole line would.
TEST_F(PainterDeviceTest, ThinSolidLinesKeepThePaintersLineRules) {
    const QRgb red = qRgb(255, 0, 0);
    struct Case {
        const char* what;
        std::vector<PixelPoint> points;
    };
    const Case cases[] = {
        {"horizontal", {{10, 20}, {70, 20}}},
        {"vertical upwards", {{30, 70}, {30, 5}}},
        {"diagonal", {{5, 5}, {60, 60}}},
        {"shallow", {{3, 10}, {77, 31}}},
        {"steep, leftwards", {{70, 2}, {51, 77}}},
        {"shallow, leftwards", {{77, 40}, {2, 29}}},
        {"closed polyline", {{10, 10}, {70, 15}, {60, 70}, {10, 10}}},
        {"along the edges", {{0, 0}, {79, 0}, {79, 79}, {0, 79}, {0, 0}}},
        {"leaving right", {{40, 33}, {130, 61}}},
        {"entering from the left", {{-53, 7}, {44, 71}}},
        {"crossing the image", {{-30, -11}, {120, 93}}},
        {"steep through top and bottom", {{21, -40}, {59, 130}}},
        {"missing", {{-30, 5}, {5, -30}}},
        {"just outside", {{80, 0}, {80, 79}}},
    };
    const int shift = 200;  // the same lines on an image large enough to hold them whole
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CImageDevice direct(80, 80), painted(80, 80), whole(480, 480);
        std::vector<PixelPoint> moved;
        for (const PixelPoint& p : c.points) moved.push_back({p.x + shift, p.y + shift});
        for (CImageDevice* d : {&direct, &painted, &whole}) {
            d->Clear();
            d->ForeColor = 0x0000FF;
            d->DrawStyle = DrawStyles::Solid;
            d->DrawWidth = 1;
        }
        direct.PixelPolyline(c.points);
        painted.CPainterDevice::PixelPolyline(c.points);
        whole.PixelPolyline(moved);
        const auto mine = PixelsOf(direct.Image(), red);
        const auto qt = PixelsOf(painted.Image(), red);
        EXPECT_TRUE(NextTo(mine, qt));
        EXPECT_TRUE(NextTo(qt, mine));
        EXPECT_LE(std::abs(static_cast<long>(mine.size()) - static_cast<long>(qt.size())), 1);
        std::vector<QPoint> inside;
        for (const QPoint& p : PixelsOf(whole.Image(), red, QPoint(-shift, -shift)))
            if (p.x() >= 0 && p.y() >= 0 && p.x() < 80 && p.y() < 80) inside.push_back(p);
        EXPECT_EQ(mine, inside);
    }
    // The ends: the first pixel is set, the last is not; a segment of no length sets
    // nothing, as the painter does.
    CImageDevice device(40, 40);
    device.Clear();
    device.ForeColor = 0x0000FF;
    device.PixelPolyline({{5, 5}, {5, 5}, {20, 5}, {20, 5}});
    device.PixelPolyline({{30, 30}, {30, 30}});
    QImage image = device.Image();
    EXPECT_EQ(image.pixel(5, 5), red);
    EXPECT_EQ(image.pixel(19, 5), red);
    EXPECT_NE(image.pixel(20, 5), red);
    EXPECT_NE(image.pixel(30, 30), red);
    EXPECT_EQ(PixelsOf(image, red).size(), 15u);
    // A line far beyond the image on both sides still lands on the pixels of its row.
    device.Clear();
    device.PixelPolyline({{-2000000000, 10}, {2000000000, 30}});
    image = device.Image();
    for (int x = 0; x < 40; ++x) EXPECT_EQ(image.pixel(x, 20), red) << x;
}

TEST_F(PainterDeviceTest, KeptTextMeasuresFollowTheFont) {
    // A text that widens in bold: in Arial and its metric twins "W" and the digits keep
    // their width, lower-case letters such as "b", "c" and "o" do not.
    const std::string text = "Wbco1";
    CImageDevice device(200, 100);
    device.SetFont("Arial", 10, false);
    const double small = device.TextWidth(text);
    const double again = device.TextWidth(text);
    device.SetFont("Arial", 20, false);
    const double large = device.TextWidth(text);
    device.SetFont("Arial", 20, true);
    const double bold = device.TextWidth(text);
    EXPECT_EQ(small, again);
    EXPECT_NEAR(large / small, 2.0, 0.25);
    EXPECT_GT(bold, large);
    EXPECT_FALSE(device.FontName().empty());
    device.Resize(400, 200);  // a new image: measured anew on it
    EXPECT_EQ(device.TextWidth(text), bold);
}

// Texts met for the first time have their glyphs turned and set by the device itself: the
// pixels must be those the painter gives, at every turn, sub-pixel place, size and font,
// over other ink, cut by the image's edges; where the device's own glyphs would not give
// them (a font too large for the painter's glyph cache, characters beyond plain ASCII, a
// font the probe refuses) the painter draws.
TEST_F(PainterDeviceTest, TextGlyphsSetByTheDeviceGiveThePaintersPixels) {
    struct Face {
        std::string name;
        std::int32_t height;
    };
    CImageDevice probe(10, 10);
    probe.SetFont("Arial", 9.75, false);
    const std::string arial = probe.FontName();  // as the text procedures name it
    const Face faces[] = {{arial, -9}, {arial, -13}, {arial, -21}, {arial, -40}, {arial, 17},
                          {"DejaVu Sans", -13}, {"DejaVu Sans", -30}, {"DejaVu Serif", -11}};
    const std::int32_t turns[] = {0, 900, 1800, 2700, 1, 123, 450, 899, 1799, 2001, 2699, 3599};
    const std::string texts[] = {"0.5", "-1234.56", "  77.25  ", "Wave Ty 8/9", "(x) = [y]"};
    std::size_t glyphs = 0;
    for (const Face& face : faces) {
        SCOPED_TRACE(face.name + " " + std::to_string(face.height));
        TextFont font;
        std::copy(face.name.begin(), face.name.end(), font.FaceName.begin());
        font.Height = face.height;
        CImageDevice own(360, 300), painted(360, 300);
        for (CImageDevice* d : {&own, &painted}) {
            d->Clear();
            d->ForeColor = 0x00AA00;
            d->PixelPolyline({{0, 150}, {359, 150}});
        }
        int k = 0;
        for (std::int32_t turn : turns) {
            for (const std::string& text : texts) {
                font.Escapement = turn;
                // Starts all over the image, some off its edges.
                const std::int32_t x = -30 + (k * 47) % 420, y = -25 + (k * 71) % 350;
                const std::int32_t colour = k % 3 == 0 ? 0x0000FF : k % 3 == 1 ? 0 : 0x808000;
                own.ForeColor = painted.ForeColor = colour;
                own.PixelText(x, y, text, font);
                painted.CPainterDevice::PixelText(x, y, text, font);
                ++k;
            }
        }
        EXPECT_EQ(own.Image(), painted.Image());
        glyphs += own.GlyphRenders();
    }
    EXPECT_GT(glyphs, 0u);  // the device's own glyphs were set

    // Left to the painter, the same pixels: a font too large, texts beyond plain ASCII.
    CImageDevice own(300, 300), painted(300, 300);
    for (CImageDevice* d : {&own, &painted}) {
        d->Clear();
        d->ForeColor = 0x202020;
    }
    TextFont large;
    std::copy(arial.begin(), arial.end(), large.FaceName.begin());
    large.Height = -80;
    large.Escapement = 300;
    own.PixelText(20, 150, "88", large);
    painted.CPainterDevice::PixelText(20, 150, "88", large);
    EXPECT_EQ(own.GlyphRenders(), 0u);
    TextFont small = large;
    small.Height = -14;
    own.PixelText(40, 200, "20", small);
    painted.CPainterDevice::PixelText(40, 200, "20", small);
    const std::size_t renders = own.GlyphRenders();
    for (const std::string text : {"\xc3\xa9t\xc3\xa9 20\xc2\xb0", "a\tb"}) {
        own.PixelText(40, 40, text, small);
        painted.CPainterDevice::PixelText(40, 40, text, small);
    }
    EXPECT_EQ(own.GlyphRenders(), renders);
    EXPECT_EQ(own.Image(), painted.Image());

    // A font whose glyphs Qt sets otherwise (stretched) is refused by the probe.
    CTextGlyphs glyphsOf;
    QFont stretched(QString::fromStdString(arial));
    stretched.setPixelSize(13);
    stretched.setStretch(150);
    const double ascent = QFontMetricsF(stretched).ascent();
    EXPECT_FALSE(glyphsOf.SetFont(stretched, ascent));
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    std::array<quint32, 256> black;
    FillBlendTable(black, 0xFF000000);
    EXPECT_FALSE(glyphsOf.Draw(image.bits(), image.bytesPerLine(), image.rect(), QTransform(), "12", black));
    QFont plain = stretched;
    plain.setStretch(QFont::Unstretched);
    EXPECT_TRUE(glyphsOf.SetFont(plain, QFontMetricsF(plain).ascent()));
    EXPECT_TRUE(glyphsOf.Draw(image.bits(), image.bytesPerLine(), image.rect(), QTransform(), "12", black));
    EXPECT_GT(glyphsOf.GlyphRenders(), 0u);
}

// Texts in random fonts, sizes, turns and colours, starting all over the image and off its
// edges, over lines, over other colours and over each other, drawn again and again by the
// device: every pass gives, text by text, the pixels the painter's own text drawing gives,
// and the third turns no glyph anew (the second may, where a font first met in the process
// had its probes let the kept glyphs go). The first cases are texts once seen to come out
// otherwise when drawn again.
TEST_F(PainterDeviceTest, RandomTextsGiveThePaintersPixelsOnEveryPass) {
    CImageDevice probe(10, 10);
    probe.SetFont("Arial", 9.75, false);
    const std::string own = probe.FontName();  // the face the display's texts use
    std::vector<std::string> families;
    for (const QString& f : QFontDatabase::families()) {
        const std::string name = f.toStdString();
        if (name.size() < TextFont().FaceName.size()) families.push_back(name);
    }
    std::sort(families.begin(), families.end());
    ASSERT_FALSE(families.empty());
    struct Case {
        std::string face;
        std::int32_t height, turn;
        std::string text;
        std::int32_t x, y, colour;
    };
    struct Round {
        std::int32_t back;
        std::vector<Case> cases;
    };
    std::vector<Round> rounds = {
        {0xFFFFFF, {{"Nimbus Sans Narrow", -40, 3189, "0.8 Agj", 28, 93, 0}}},
        {0x000000,
         {{"C059", -12, 1463, "caf\xc3\xa9", 77, 20, 0xFFFFFF}, {own, -33, 2060, "iiiiilllll", 138, -11, 0x00FF00}}}};
    const std::string texts[] = {"0.8 Agj",    "ffi fl Ty", "iiiiilllll",  "caf\xc3\xa9",     "W.A.V.E To 7/1",
                                 "-1234.5678", "  12  ",    "AVAJ Tyf//", "(10) [x] {y}", "x"};
    const std::int32_t backs[] = {0xFFFFFF, 0x000000, 0xFFF0E0, 0x404040};
    const std::int32_t colours[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x00AA00, 0x808000, 0x202020, 0xC07030};
    const int width = 240, height = 180;
    std::mt19937 random(20240611);
    auto pick = [&random](std::size_t n) { return static_cast<std::int32_t>(random() % n); };
    for (int r = 0; r < 16; ++r) {
        Round round{backs[pick(std::size(backs))], {}};
        // A few fonts for each round, each at a size of 6 to 40 pixels.
        std::vector<std::pair<std::string, std::int32_t>> fonts;
        for (int f = 0; f < 3; ++f) {
            const std::string& face = families[static_cast<std::size_t>(pick(families.size()))];
            fonts.emplace_back(face, -6 - pick(35));
        }
        for (int k = 0; k < 24; ++k) {
            const auto& [face, size] = fonts[static_cast<std::size_t>(pick(fonts.size()))];
            const std::int32_t turn = pick(4) == 0 ? 900 * pick(4) : pick(3600);
            round.cases.push_back({face, size, turn, texts[pick(std::size(texts))], -50 + pick(width + 70),
                                   -30 + pick(height + 40), colours[pick(std::size(colours))]});
        }
        rounds.push_back(std::move(round));
    }
    std::size_t glyphs = 0;
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        CImageDevice device(width, height), painted(width, height);
        std::size_t rendered = 0;
        for (int pass = 1; pass <= 3; ++pass) {
            for (CImageDevice* d : {&device, &painted}) {
                d->BackColor = rounds[r].back;
                d->Clear();
                d->ForeColor = 0x0000FF;
                d->PixelPolyline({{0, 0}, {width - 1, height - 1}});
                d->ForeColor = 0xFF8000;
                d->PixelPolyline({{0, height / 2}, {width - 1, height / 3}});
                d->ForeColor = 0x00AA00;
                d->PixelPolyline({{width / 3, 0}, {width / 3, height - 1}});
            }
            for (const Case& c : rounds[r].cases) {
                TextFont font;
                std::copy(c.face.begin(), c.face.end(), font.FaceName.begin());
                font.Height = c.height;
                font.Escapement = c.turn;
                device.ForeColor = painted.ForeColor = c.colour;
                device.PixelText(c.x, c.y, c.text, font);
                painted.CPainterDevice::PixelText(c.x, c.y, c.text, font);
                const QImage a = device.Image(), b = painted.Image();
                if (a == b) continue;
                int differing = 0, largest = 0;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                        differing += p != q;
                        largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                            std::abs(qBlue(p) - qBlue(q))});
                    }
                ADD_FAILURE() << "pass " << pass << ": " << c.face << " " << -c.height << " px, escapement " << c.turn
                              << ", \"" << c.text << "\" at (" << c.x << ", " << c.y << "): " << differing
                              << " pixels differ, by up to " << largest << " levels";
                break;  // the rest of the pass would differ from here on
            }
            if (pass == 3) {
                EXPECT_EQ(device.GlyphRenders(), rendered);
            }
            rendered = device.GlyphRenders();
        }
        glyphs += rendered;
    }
    EXPECT_GT(glyphs, 0u);  // the device's own glyphs were set
}

// Text widths measured pair by pair are those Qt measures for the whole text (kerned pairs,
// ligatures, characters beyond ASCII), and a font set again brings its own measures back.
TEST_F(PainterDeviceTest, TextMeasuresAreThoseOfQtsMetrics) {
    struct Measuring : CImageDevice {
        using CImageDevice::CImageDevice;
        using CImageDevice::TextHeightPixels;
        using CImageDevice::TextWidthPixels;
    };
    Measuring device(100, 100);
    struct Font {
        const char* name;
        double points;
        bool bold;
    };
    const Font fonts[] = {{"Arial", 9.75, false}, {"DejaVu Serif", 20, true}, {"Arial", 9.75, false},
                          {"DejaVu Sans", 10, false}, {"Arial", 16, false},    {"DejaVu Serif", 20, true},
                          {"Arial", 20, true},        {"Arial", 9.75, false}};
    const std::string texts[] = {"AV Ty To 7/1", "ffi", "\xc3\xa9" "20\xc2\xb0", "office fluff", "Wave Ty 8/9", "x"};
    for (const Font& font : fonts) {
        SCOPED_TRACE(::testing::Message() << font.name << " " << font.points << (font.bold ? " bold" : ""));
        device.SetFont(font.name, font.points, font.bold);
        QFont f(QString::fromLatin1(font.name));
        f.setPointSizeF(font.points);
        f.setBold(font.bold);
        const QFontMetricsF metrics(f, &device.Image());
        EXPECT_EQ(device.TextHeightPixels("x"), metrics.height());
        for (const std::string& text : texts)
            EXPECT_EQ(device.TextWidthPixels(text), metrics.horizontalAdvance(QString::fromStdString(text))) << text;
    }
}
