/*
 * Passes real numbers to the shared formatter and returns Qt strings.
 */
#include "format.h"

#include "numbers.h"

QString Format::oneDecimal(double value)
{
    return QString::fromStdString(qc::formatOneDecimal(value));
}
