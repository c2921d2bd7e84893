// a2dWalker_FindCameleonInst: whether a tree holds an instance of a cameleon, also
// inside the appearances of the cameleons the tree reaches.
#pragma once

#include "general/a2dSmrtPtr.h"
#include "general/a2dWalkerIOHandler.h"

class a2dCameleon;

class a2dWalker_FindCameleonInst : public a2dWalkerIOHandler
{
public:
    explicit a2dWalker_FindCameleonInst(a2dCameleon* cameleon);
    ~a2dWalker_FindCameleonInst() override;

    // Clears m_found only.
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // Walks object; the caller reads m_found.
    bool Start(a2dObject* object);

    a2dSmrtPtr<a2dCameleon> m_cameleon;
    bool m_found = false;
};
