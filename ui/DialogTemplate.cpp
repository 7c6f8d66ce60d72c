#include "ui/DialogTemplate.h"

#include "ui/common/DialogUnits.h"

#include <QStringList>

namespace quelvo::ui {

QRect TemplatePixels(const TemplateRect& rect) {
    return DialogRect(rect.left, rect.top, rect.width, rect.height);
}

QFont DialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("VL Gothic"),
                      QStringLiteral("Noto Sans")});
    font.setPointSize(9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace quelvo::ui
