// The habitat's settings read from a configuration text, made into a configuration
// as the program reads its settings file: whatever the lines and keys hold, neither
// reading nor loading may assert or crash, and the habitat can write what it read.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dHabitat.h"

#include "general/a2dFileConfigText.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    wxMemoryInputStream in(data, size);
    std::unique_ptr<wxFileConfig> config = a2dReadFileConfig(in);
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->LoadConfig(*config);
    wxFileConfig out;
    habitat->SaveConfig(out);
    return 0;
}
