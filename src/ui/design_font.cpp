/*
 * Looks the designed family up in the font database first, because QFont silently substitutes
 * another font for a missing family.
 */
#include "ui/design_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

QFont DesignFont()
{
    const QString designed = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::families().contains(designed) ? QFont(designed)
                                                              : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    return font;
}

} // namespace ui
