/*
 * Reads the decimal separator of the toolkit's default locale as text.
 */
#include "platform/ui/UserLocale.h"

#include <QLocale>

namespace tessaro {

std::string UserDecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

} // namespace tessaro
