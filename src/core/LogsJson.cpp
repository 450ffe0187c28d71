// The JSON forms of the logged messages' records: members in written order.

#include "core/JsonFields.h"
#include "core/Logs.h"

namespace Drovik {

DROVIK_JSON_DEFINE(Logs, condition, stackTrace, type, dateTime)

}  // namespace Drovik
