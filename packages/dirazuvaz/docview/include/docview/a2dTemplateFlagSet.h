// a2dTemplateFlagSet: the six flags that say for what a document or view template
// may be offered (visible, tagged, load, save, import, export), and the masks that
// select templates by them.
#pragma once

#include <cstdint>

// A combination of template flags; 0 and ALL select every template.
typedef unsigned int a2dTemplateFlagMask;

// Flags of a document request (new, path given without dialog, ...), passed unchanged
// from the document manager to templates, connectors and views.
typedef unsigned int a2dDocumentFlagMask;

class a2dTemplateFlagSet
{
public:
    enum : a2dTemplateFlagMask
    {
        NON = 0x00,
        VISIBLE = 0x01,
        TAGGED = 0x02,
        LOAD = 0x04,
        SAVE = 0x08,
        IMPORT = 0x10,
        EXPORT = 0x20,
        ALL = 64,
        DEFAULT = 61,
    };

    a2dTemplateFlagSet(a2dTemplateFlagMask mask = NON) { SetFlags(mask); }

    // ALL sets every flag; any other mask replaces the flags by its low six bits.
    void SetFlags(a2dTemplateFlagMask mask);
    a2dTemplateFlagMask GetFlags() const { return m_bits & FlagBits; }
    // One flag given by its single-bit value.
    bool GetFlag(a2dTemplateFlagMask flag) const;
    // True for 0 and ALL; otherwise when every flag named in mask is set.
    bool CheckMask(a2dTemplateFlagMask mask) const;

private:
    enum : uint8_t { FlagBits = 0x3F };
    // The two high bits are not flags and are never changed.
    uint8_t m_bits = 0;
};
