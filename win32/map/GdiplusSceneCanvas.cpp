#include "win32/map/GdiplusSceneCanvas.h"

#include "base/WideText.h"

#include <variant>
#include <vector>

namespace quelvo::win32 {

namespace {

Gdiplus::Color ToColor(geo::Colour colour) {
    return Gdiplus::Color(colour.alpha, colour.red, colour.green, colour.blue);
}

std::vector<Gdiplus::PointF> ToPoints(const geo::Polyline& line) {
    std::vector<Gdiplus::PointF> points;
    points.reserve(line.size());
    for (const geo::Point& p : line) {
        points.emplace_back(static_cast<Gdiplus::REAL>(p.x), static_cast<Gdiplus::REAL>(p.y));
    }
    return points;
}

Gdiplus::RectF CircleBox(const geo::Circle& c) {
    return Gdiplus::RectF(static_cast<Gdiplus::REAL>(c.centre.x - c.radius),
                          static_cast<Gdiplus::REAL>(c.centre.y - c.radius),
                          static_cast<Gdiplus::REAL>(2 * c.radius),
                          static_cast<Gdiplus::REAL>(2 * c.radius));
}

class Canvas {
public:
    Canvas(Gdiplus::Graphics& graphics, const Gdiplus::Font& font)
        : graphics_(graphics), font_(font) {}

    void operator()(const geo::FillArea& op) const {
        Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
        for (const geo::Polyline& ring : op.rings) {
            if (ring.size() < 2) {
                continue;
            }
            const std::vector<Gdiplus::PointF> points = ToPoints(ring);
            path.AddPolygon(points.data(), static_cast<INT>(points.size()));
        }
        for (const geo::Circle& c : op.circles) {
            path.AddEllipse(CircleBox(c));
        }
        const Gdiplus::SolidBrush brush(ToColor(op.colour));
        graphics_.FillPath(&brush, &path);
    }

    void operator()(const geo::FillBox& op) const {
        const Gdiplus::SolidBrush brush(ToColor(op.colour));
        graphics_.FillRectangle(
            &brush, static_cast<Gdiplus::REAL>(op.box.left), static_cast<Gdiplus::REAL>(op.box.top),
            static_cast<Gdiplus::REAL>(op.box.width), static_cast<Gdiplus::REAL>(op.box.height));
    }

    void operator()(const geo::StrokeLines& op) const {
        const Gdiplus::Pen pen(ToColor(op.colour), 1);
        for (const geo::Polyline& line : op.lines) {
            if (line.size() < 2) {
                continue;
            }
            const std::vector<Gdiplus::PointF> points = ToPoints(line);
            const INT count = static_cast<INT>(points.size());
            if (op.closed) {
                graphics_.DrawPolygon(&pen, points.data(), count);
            } else {
                graphics_.DrawLines(&pen, points.data(), count);
            }
        }
    }

    void operator()(const geo::StrokeLine& op) const {
        // Square ends, as the other shell's pens have them.
        Gdiplus::Pen pen(ToColor(op.colour), static_cast<Gdiplus::REAL>(op.width));
        pen.SetLineCap(Gdiplus::LineCapSquare, Gdiplus::LineCapSquare, Gdiplus::DashCapFlat);
        graphics_.DrawLine(
            &pen, static_cast<Gdiplus::REAL>(op.from.x), static_cast<Gdiplus::REAL>(op.from.y),
            static_cast<Gdiplus::REAL>(op.to.x), static_cast<Gdiplus::REAL>(op.to.y));
    }

    void operator()(const geo::StrokeCircle& op) const {
        Gdiplus::Pen pen(ToColor(op.colour), static_cast<Gdiplus::REAL>(op.width));
        if (op.dashed) {
            // Four pen widths of line, two of gap.
            const Gdiplus::REAL dashes[] = {4, 2};
            pen.SetDashPattern(dashes, 2);
        }
        graphics_.DrawEllipse(&pen, CircleBox(op.circle));
    }

    void operator()(const geo::Dot& op) const {
        const Gdiplus::SolidBrush brush(ToColor(op.colour));
        graphics_.FillEllipse(&brush, CircleBox(op.circle));
    }

    void operator()(const geo::Label& op) const {
        const Gdiplus::SolidBrush brush(ToColor(op.colour));
        const std::wstring text = base::WideFromUtf8(op.text);
        const Gdiplus::PointF top(static_cast<Gdiplus::REAL>(op.baseline.x),
                                  static_cast<Gdiplus::REAL>(op.baseline.y - FontAscent(font_)));
        graphics_.DrawString(text.c_str(), static_cast<INT>(text.size()), &font_, top,
                             Gdiplus::StringFormat::GenericTypographic(), &brush);
    }

private:
    Gdiplus::Graphics& graphics_;
    const Gdiplus::Font& font_;
};

// The system's message font when GDI+ has it, else the first family it has (Wine's GDI+
// knows neither the message font's substitute name nor a generic sans-serif).
const std::wstring& SceneFontFace() {
    static const std::wstring face = [] {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) != 0) {
            const Gdiplus::FontFamily family(metrics.lfMessageFont.lfFaceName);
            if (family.IsAvailable()) {
                return std::wstring(metrics.lfMessageFont.lfFaceName);
            }
        }
        const Gdiplus::InstalledFontCollection installed;
        Gdiplus::FontFamily first;
        INT found = 0;
        std::wstring name(LF_FACESIZE, L'\0');
        if (installed.GetFamilies(1, &first, &found) == Gdiplus::Ok && found == 1 &&
            first.GetFamilyName(name.data()) == Gdiplus::Ok) {
            name.resize(name.find(L'\0'));
            return name;
        }
        return std::wstring(L"Segoe UI");
    }();
    return face;
}

} // namespace

std::unique_ptr<Gdiplus::Font> SceneFont(int pixels) {
    return std::make_unique<Gdiplus::Font>(SceneFontFace().c_str(),
                                           static_cast<Gdiplus::REAL>(pixels),
                                           Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
}

double FontAscent(const Gdiplus::Font& font) {
    Gdiplus::FontFamily family;
    font.GetFamily(&family);
    const INT style = font.GetStyle();
    return font.GetSize() * family.GetCellAscent(style) / family.GetEmHeight(style);
}

double FontHeight(const Gdiplus::Font& font) {
    Gdiplus::FontFamily family;
    font.GetFamily(&family);
    const INT style = font.GetStyle();
    return font.GetSize() * (family.GetCellAscent(style) + family.GetCellDescent(style)) /
           family.GetEmHeight(style);
}

std::unique_ptr<Gdiplus::Bitmap> PaintScene(const geo::MapScene& scene) {
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(scene.side, scene.side, PixelFormat32bppPARGB);
    if (bitmap->GetLastStatus() != Gdiplus::Ok) {
        return nullptr;
    }
    {
        Gdiplus::Graphics graphics(bitmap.get());
        DrawScene(graphics, scene);
    }
    return bitmap;
}

void DrawScene(Gdiplus::Graphics& graphics, const geo::MapScene& scene) {
    const Gdiplus::GraphicsState state = graphics.Save();
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // Pixel centres at half coordinates, as the scene counts them.
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const std::unique_ptr<Gdiplus::Font> font = SceneFont(scene.fontPixels);
    const Canvas canvas(graphics, *font);
    for (const geo::SceneOp& op : scene.ops) {
        std::visit(canvas, op);
    }
    graphics.Restore(state);
}

} // namespace quelvo::win32
