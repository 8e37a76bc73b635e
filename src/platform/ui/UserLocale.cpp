#include "platform/ui/UserLocale.h"

#include <QLocale>

#include "kernel/UserNumbers.h"

namespace tessaro {

void ApplyUserLocale() { SetDecimalSeparator(QLocale().decimalPoint().toStdString()); }

} // namespace tessaro
