#include "Kvx500/KVXReglerZ7.h"

wxIMPLEMENT_CLASS(ReglerZ7, Regler);
