#include "win32/plot/ChartPainter.h"

#include "base/WideText.h"
#include "text/Texts.h"
#include "win32/plot/ChartGeometry.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quelvo::win32 {

namespace {

using presenter::PlotPoint;

constexpr float selectedCurveWidth = 3.5F;
constexpr float otherCurveWidth = 1.2F;
// The curves not chosen are seen through.
constexpr BYTE otherCurveAlpha = 153;
constexpr float rangeEndWidth = 1.5F;
constexpr float rowDiameter = 9;
constexpr float worstRowDiameter = 18;
constexpr float worstRowWidth = 2.5F;
constexpr float liveAdDiameter = 12;
constexpr float tickLength = 4;
constexpr float labelGap = 3;
constexpr float legendSampleLength = 22;
constexpr float legendGap = 14;

const Gdiplus::Color axisColor(0, 0, 0);
const Gdiplus::Color gridColor(225, 225, 225);

Gdiplus::PointF Pixel(const ChartGeometry& geometry, const PlotPoint& point) {
    const ChartPoint at = geometry.at(point);
    return {float(at.x), float(at.y)};
}

Gdiplus::RectF PlotRect(const ChartGeometry& geometry) {
    return {float(geometry.plot.left), float(geometry.plot.top), float(geometry.plot.width),
            float(geometry.plot.height)};
}

std::wstring Number(double value) {
    return std::to_wstring(std::lround(value));
}

class ChartDrawing {
public:
    ChartDrawing(Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                 const presenter::CalibrationPlotModel& model, const ChartGeometry& geometry)
        : graphics_(graphics), font_(font), model_(model), geometry_(geometry) {}

    void axes();
    void rangeEnds();
    void curves();
    void rows();
    void liveAd(int ad);
    void legend();

private:
    void text(const std::wstring& text, const Gdiplus::RectF& box, Gdiplus::StringAlignment across,
              Gdiplus::StringAlignment down);
    void verticalLine(const Gdiplus::Pen& pen, double ad);
    void dot(const PlotPoint& point, const Gdiplus::Color& color, float diameter);
    void styleCurve(Gdiplus::Pen& pen, std::size_t degree) const;

    Gdiplus::Graphics& graphics_;
    const Gdiplus::Font& font_;
    const presenter::CalibrationPlotModel& model_;
    const ChartGeometry& geometry_;
    Gdiplus::SolidBrush textBrush_{axisColor};
};

void ChartDrawing::text(const std::wstring& text, const Gdiplus::RectF& box,
                        Gdiplus::StringAlignment across, Gdiplus::StringAlignment down) {
    Gdiplus::StringFormat format;
    format.SetAlignment(across);
    format.SetLineAlignment(down);
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip);
    graphics_.DrawString(text.c_str(), int(text.size()), &font_, box, &format, &textBrush_);
}

void ChartDrawing::axes() {
    const Gdiplus::RectF plot = PlotRect(geometry_);
    const float lineHeight = font_.GetHeight(&graphics_);
    Gdiplus::Pen grid(gridColor, 1);
    Gdiplus::Pen axis(axisColor, 1);
    for (const double ad : geometry_.adTicks) {
        const float x = Pixel(geometry_, {ad, geometry_.lowestBearing}).X;
        graphics_.DrawLine(&grid, x, plot.Y, x, plot.GetBottom());
        graphics_.DrawLine(&axis, x, plot.GetBottom(), x, plot.GetBottom() + tickLength);
        text(Number(ad), {x - 40, plot.GetBottom() + tickLength, 80, lineHeight},
             Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentNear);
    }
    for (const double bearing : geometry_.bearingTicks) {
        const float y = Pixel(geometry_, {geometry_.firstAd, bearing}).Y;
        graphics_.DrawLine(&grid, plot.X, y, plot.GetRight(), y);
        graphics_.DrawLine(&axis, plot.X - tickLength, y, plot.X, y);
        text(Number(bearing), {0, y - lineHeight / 2, plot.X - tickLength - labelGap, lineHeight},
             Gdiplus::StringAlignmentFar, Gdiplus::StringAlignmentCenter);
    }
    graphics_.DrawRectangle(&axis, plot);

    const float titleTop = plot.GetBottom() + tickLength + lineHeight + labelGap;
    text(std::wstring(base::WideFromUtf8(text::Text(text::TextId::plotAdAxis))),
         {plot.X, titleTop, plot.Width, lineHeight}, Gdiplus::StringAlignmentCenter,
         Gdiplus::StringAlignmentNear);
    // The bearing's title reads upwards along the left edge.
    const Gdiplus::GraphicsState state = graphics_.Save();
    graphics_.TranslateTransform(lineHeight / 2 + labelGap, plot.Y + plot.Height / 2);
    graphics_.RotateTransform(-90);
    text(base::WideFromUtf8(text::Text(text::TextId::plotBearingAxis)),
         {-plot.Height / 2, -lineHeight / 2, plot.Height, lineHeight},
         Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
    graphics_.Restore(state);
}

void ChartDrawing::verticalLine(const Gdiplus::Pen& pen, double ad) {
    const Gdiplus::PointF top = Pixel(geometry_, {ad, geometry_.highestBearing});
    const Gdiplus::PointF bottom = Pixel(geometry_, {ad, geometry_.lowestBearing});
    graphics_.DrawLine(&pen, top, bottom);
}

void ChartDrawing::rangeEnds() {
    if (!model_.rangeEnds) {
        return;
    }
    Gdiplus::Pen pen(chartColor::rangeEnd, rangeEndWidth);
    pen.SetDashStyle(Gdiplus::DashStyleDash);
    verticalLine(pen, model_.rangeEnds->first);
    verticalLine(pen, model_.rangeEnds->last);
}

void ChartDrawing::styleCurve(Gdiplus::Pen& pen, std::size_t degree) const {
    const Gdiplus::Color& color = chartColor::curve[degree];
    if (model_.curves[degree].selected) {
        pen.SetColor(color);
        pen.SetWidth(selectedCurveWidth);
        pen.SetLineJoin(Gdiplus::LineJoinRound);
        return;
    }
    pen.SetColor(Gdiplus::Color(otherCurveAlpha, color.GetR(), color.GetG(), color.GetB()));
    pen.SetWidth(otherCurveWidth);
    pen.SetDashStyle(Gdiplus::DashStyleDash);
}

void ChartDrawing::curves() {
    // The selected curve is drawn last, over the others.
    std::vector<std::size_t> order;
    for (std::size_t degree = 0; degree < model_.curves.size(); ++degree) {
        if (!model_.curves[degree].selected) {
            order.push_back(degree);
        }
    }
    for (std::size_t degree = 0; degree < model_.curves.size(); ++degree) {
        if (model_.curves[degree].selected) {
            order.push_back(degree);
        }
    }
    for (const std::size_t degree : order) {
        std::vector<Gdiplus::PointF> points;
        for (const PlotPoint& point : model_.curves[degree].points) {
            if (std::isfinite(point.bearing)) {
                points.push_back(Pixel(geometry_, point));
            }
        }
        if (points.size() >= 2) {
            Gdiplus::Pen pen(chartColor::curve[degree]);
            styleCurve(pen, degree);
            graphics_.DrawLines(&pen, points.data(), int(points.size()));
        }
    }
}

void ChartDrawing::dot(const PlotPoint& point, const Gdiplus::Color& color, float diameter) {
    const Gdiplus::PointF at = Pixel(geometry_, point);
    Gdiplus::SolidBrush brush(color);
    graphics_.FillEllipse(&brush, at.X - diameter / 2, at.Y - diameter / 2, diameter, diameter);
}

void ChartDrawing::rows() {
    for (const PlotPoint& row : model_.rows) {
        dot(row, chartColor::row, rowDiameter);
    }
    if (model_.worstRow) {
        const Gdiplus::PointF at = Pixel(geometry_, *model_.worstRow);
        Gdiplus::Pen ring(chartColor::worstRow, worstRowWidth);
        graphics_.DrawEllipse(&ring, at.X - worstRowDiameter / 2, at.Y - worstRowDiameter / 2,
                              worstRowDiameter, worstRowDiameter);
    }
}

void ChartDrawing::liveAd(int ad) {
    Gdiplus::Pen line(chartColor::liveAd, 1);
    line.SetDashStyle(Gdiplus::DashStyleDot);
    verticalLine(line, ad);
    if (const auto marker = presenter::LiveAdMarker(model_.snapshot, ad)) {
        dot(*marker, chartColor::liveAd, liveAdDiameter);
    }
}

void ChartDrawing::legend() {
    enum class Sample { curve, rangeEnd, dot, ring };
    struct Entry {
        std::wstring name;
        Sample sample;
        Gdiplus::Color color;
        std::size_t degree = 0;
    };
    std::vector<Entry> entries;
    for (std::size_t degree = 0; degree < model_.curves.size(); ++degree) {
        entries.push_back({base::WideFromUtf8(model_.curves[degree].name), Sample::curve,
                           chartColor::curve[degree], degree});
    }
    entries.push_back({base::WideFromUtf8(text::Text(text::TextId::plotRange)), Sample::rangeEnd,
                       chartColor::rangeEnd});
    entries.push_back(
        {base::WideFromUtf8(text::Text(text::TextId::plotRows)), Sample::dot, chartColor::row});
    entries.push_back({base::WideFromUtf8(text::Text(text::TextId::plotWorstRow)), Sample::ring,
                       chartColor::worstRow});
    entries.push_back({base::WideFromUtf8(text::Text(text::TextId::plotLiveAd)), Sample::dot,
                       chartColor::liveAd});

    Gdiplus::StringFormat measure;
    measure.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
    std::vector<float> widths;
    float total = 0;
    for (const Entry& entry : entries) {
        Gdiplus::RectF bounds;
        graphics_.MeasureString(entry.name.c_str(), int(entry.name.size()), &font_,
                                Gdiplus::PointF(0, 0), &measure, &bounds);
        widths.push_back(bounds.Width);
        total += legendSampleLength + labelGap + bounds.Width + legendGap;
    }
    const geo::Box& box = geometry_.legend;
    float x = float(box.left) + std::max(0.0F, (float(box.width) - total) / 2);
    const float middle = float(box.top + box.height / 2);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        const float centre = x + legendSampleLength / 2;
        switch (entry.sample) {
        case Sample::curve: {
            Gdiplus::Pen pen(entry.color);
            styleCurve(pen, entry.degree);
            graphics_.DrawLine(&pen, x, middle, x + legendSampleLength, middle);
            break;
        }
        case Sample::rangeEnd: {
            Gdiplus::Pen pen(entry.color, rangeEndWidth);
            pen.SetDashStyle(Gdiplus::DashStyleDash);
            graphics_.DrawLine(&pen, x, middle, x + legendSampleLength, middle);
            break;
        }
        case Sample::dot: {
            Gdiplus::SolidBrush brush(entry.color);
            graphics_.FillEllipse(&brush, centre - rowDiameter / 2, middle - rowDiameter / 2,
                                  rowDiameter, rowDiameter);
            break;
        }
        case Sample::ring: {
            Gdiplus::Pen pen(entry.color, worstRowWidth);
            graphics_.DrawEllipse(&pen, centre - rowDiameter / 2, middle - rowDiameter / 2,
                                  rowDiameter, rowDiameter);
            break;
        }
        }
        x += legendSampleLength + labelGap;
        text(entry.name, {x, float(box.top), widths[index], float(box.height)},
             Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter);
        x += widths[index] + legendGap;
    }
}

// GDI+ draws TrueType fonts only; the window's font may be of another kind. The font is
// described wide, so that a Japanese face name survives.
std::unique_ptr<Gdiplus::Font> ChartFont(HFONT font) {
    const std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&::DeleteDC)> context(
        ::CreateCompatibleDC(nullptr), &::DeleteDC);
    const HDC dc = context.get();
    std::unique_ptr<Gdiplus::Font> made;
    for (const HFONT candidate : {font, static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))}) {
        LOGFONTW description{};
        if (candidate != nullptr &&
            ::GetObjectW(candidate, sizeof description, &description) == sizeof description) {
            made = std::make_unique<Gdiplus::Font>(dc, &description);
            if (made->IsAvailable()) {
                break;
            }
        }
    }
    return made;
}

} // namespace

void PaintChart(Gdiplus::Graphics& graphics, HFONT font,
                const presenter::CalibrationPlotModel& model, int liveAd, int width, int height) {
    const ChartGeometry geometry = LayOutChart(model, width, height);
    Gdiplus::SolidBrush background(chartColor::background);
    graphics.FillRectangle(&background, 0, 0, width, height);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);

    const std::unique_ptr<Gdiplus::Font> textFont = ChartFont(font);
    ChartDrawing drawing(graphics, *textFont, model, geometry);
    drawing.axes();
    drawing.legend();
    // What lies on the data is kept inside the axes.
    graphics.SetClip(PlotRect(geometry));
    drawing.rangeEnds();
    drawing.curves();
    drawing.rows();
    drawing.liveAd(liveAd);
    graphics.ResetClip();
}

} // namespace quelvo::win32
