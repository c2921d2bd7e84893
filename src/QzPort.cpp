#include "QzPort.h"

wxIMPLEMENT_DYNAMIC_CLASS(QzPort, a2dPort);
