// The habitat's settings read from a configuration text: whatever the keys hold,
// loading may not assert or crash, and the habitat can write what it read.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dHabitat.h"

#include <wx/fileconf.h>
#include <wx/sstream.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    wxStringInputStream in(a2dFuzz::Text(data, size));
    wxFileConfig config(in);
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->LoadConfig(config);
    wxFileConfig out;
    habitat->SaveConfig(out);
    return 0;
}
