// QzHabitatKvx and QzHabitatOutKvx: the habitats of the function diagrams and of the
// outside scheme (and document root drawings).
#pragma once

#include "canvas/a2dHabitat.h"

class QzHabitatKvx : public a2dHabitat
{
public:
    QzHabitatKvx();
    ~QzHabitatKvx() override;

    // Opens the non-modal symbol editor on a cameleon that has a diagram only;
    // always false.
    bool EditCanvasObject(a2dObject* object, a2dCanvasObject* instance) override;
};

class QzHabitatOutKvx : public a2dHabitat
{
public:
    QzHabitatOutKvx();
    ~QzHabitatOutKvx() override;

    // The modal symbol editor on the cameleon's symbol (true on OK); a cameleon with a
    // diagram only gets the non-modal editor.
    bool EditCanvasObject(a2dObject* object, a2dCanvasObject* instance) override;

    // Whether new controllers are shown in the outside scheme.
    bool m_reglerVisible = false;
};
