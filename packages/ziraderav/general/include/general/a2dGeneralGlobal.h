// a2dGeneralGlobal: the kit's process-wide services.
#pragma once

#include "general/a2dObject.h"

// Error list, variables, configuration path and art directory are added with the
// foundation services.
class a2dGeneralGlobal : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dGeneralGlobal);

public:
    a2dGeneralGlobal();
    ~a2dGeneralGlobal() override;

    // When set, every dispatch of a connected event is logged at debug level.
    bool m_traceConnectedEvents = false;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

// The kit-wide globals object.
extern a2dSmrtPtr<a2dGeneralGlobal> a2dTheGeneralGlobal;
