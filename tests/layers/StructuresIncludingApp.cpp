// Built only by the layer test, which expects it to fail: the structures' library does not link
// the application, so the application's headers are not on its include path.
#include "app/Services.h"
