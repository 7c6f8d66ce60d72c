#pragma once
// A generated map as a shell's render function drew it (a QImage, a GDI+ bitmap). The core
// keeps and hands it back without looking inside; only the shell that made it draws it.

namespace quelvo::presenter {

class DrawnMap {
public:
    virtual ~DrawnMap() = default;
};

} // namespace quelvo::presenter
