// QzModalDialogHook: counts the modal dialogs that are open. Whoever could not act
// while one was open asks to be called back when the last one closes.
#pragma once

#include <wx/modalhook.h>

#include <functional>

class QzModalDialogHook : public wxModalDialogHook
{
public:
    QzModalDialogHook() = default;

    bool IsModalOpen() const { return m_count > 0; }
    int GetCount() const { return m_count; }

    // Called once when the count next returns to 0; replaces an earlier request.
    void CallWhenClosed(std::function<void()> callback) { m_whenClosed = std::move(callback); }
    bool HasPendingCall() const { return static_cast<bool>(m_whenClosed); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    int m_count = 0;
    std::function<void()> m_whenClosed;
};
