#include "docview/a2dWindowConnector.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dScrolledWindowViewConnector, a2dViewConnector);
wxIMPLEMENT_DYNAMIC_CLASS(a2dWindowViewConnector, a2dViewConnector);
