#include "QzModalDialogHook.h"

int QzModalDialogHook::Enter(wxDialog*)
{
    ++m_count;
    return wxID_NONE;
}

void QzModalDialogHook::Exit(wxDialog*)
{
    if (m_count > 0)
        --m_count;
    if (m_count == 0 && m_whenClosed)
    {
        std::function<void()> callback;
        callback.swap(m_whenClosed);
        callback();
    }
}
