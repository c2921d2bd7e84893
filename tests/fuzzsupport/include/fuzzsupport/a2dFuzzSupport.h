// What every fuzz program shares: the process set-up done once from
// LLVMFuzzerInitialize, and the per-input reset.
#pragma once

#include <wx/string.h>

#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace a2dFuzz
{

// Once per process: a fresh temporary directory becomes HOME, XDG_CONFIG_HOME,
// and TMPDIR (removed again at exit; the working directory stays, as libFuzzer's
// arguments may name folders relative to it); the display variables
// are dropped so that nothing can open a window; wxBase starts with every module
// of the linked libraries; an assertion prints itself and aborts, which libFuzzer
// records as a finding (outside input must never fire one); log messages are dropped.
void Initialize(int* argc, char*** argv);

// The temporary directory of the process.
const wxString& WorkDir();

// Before each input: the kit's error list is emptied, so that it never grows from
// one input to the next.
void BeginInput();

// The input as bytes.
inline std::string Bytes(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input read as UTF-8 (invalid sequences are taken as Latin-1, so that every
// input gives some text).
wxString Text(const uint8_t* data, size_t size);

// Writes the input into the work directory under name; the file's full path.
wxString WriteFile(const wxString& name, const uint8_t* data, size_t size);

// The bytes read as a document whose root element is one object ("o" element), as
// documents read theirs; null when the load failed or the root was no object.
a2dSmrtPtr<a2dObject> LoadTree(const char* data, size_t size);

// Saves object, loads what was written and aborts when that does not load: the kit
// reads back every tree it writes. An assertion on the way aborts as everywhere.
void CheckRoundTrip(a2dObject& object);

} // namespace a2dFuzz
