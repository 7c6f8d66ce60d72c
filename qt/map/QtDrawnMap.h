#pragma once
// The station map drawn as a QImage, kept by the core's map queue until the window paints it.

#include "geo/StationMap.h"
#include "presenter/map/StationMapQueue.h"

#include <QImage>

namespace quelvo::qt {

class QtDrawnMap final : public presenter::DrawnMap {
public:
    explicit QtDrawnMap(QImage image) : image_(std::move(image)) {}
    const QImage& image() const { return image_; }

    // Any thread: the queue's render function.
    static presenter::RenderResult render(const geo::StationMapSpec& spec);

private:
    QImage image_;
};

// The image of a map the queue handed back, nothing for none.
const QImage* ImageOf(const presenter::DrawnMap* map);

} // namespace quelvo::qt
