#include "canvas/a2dHabitat.h"

#include "canvas/a2dRestrictionEngine.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dHabitat, a2dObject);

a2dHabitat::a2dHabitat() = default;

a2dHabitat::~a2dHabitat() = default;

void a2dHabitat::SetRestrictionEngine(a2dRestrictionEngine* engine)
{
    m_restrictionEngine = engine;
}

a2dObject* a2dHabitat::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}
