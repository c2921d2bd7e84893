// Z7Simulation: the simulation link of a newer-family controller, a value member of
// the controller. Only its state, the exchange pause and the empty tool bar exist so
// far; the session with the simulator, its timer and its labels are still to come.
#pragma once

#include <wx/event.h>

#include <cstdint>

class ReglerZ7;
class wxToolBar;
class wxWindow;

class Z7Simulation : public wxEvtHandler
{
public:
    explicit Z7Simulation(ReglerZ7* regler) : m_regler(regler) {}
    Z7Simulation(const Z7Simulation&) = delete;
    Z7Simulation& operator=(const Z7Simulation&) = delete;

    bool IsHalted() const { return m_state == 0; }
    bool IsRunning() const { return m_state == 2; }
    int32_t GetState() const { return m_state; }

    // While paused, the exchange waits; resuming does nothing unless paused.
    void PauseExchange() { m_paused = true; }
    void ResumeExchange() { m_paused = false; }
    bool IsPaused() const { return m_paused; }

    // The controller's simulation tool bar as a child of parent (not owned here); one
    // per link.
    wxToolBar* CreateSimToolbar(wxWindow* parent);
    wxToolBar* GetToolbar() const { return m_toolbar; }

    ReglerZ7* GetRegler() const { return m_regler; }

    // 0 stopped, 1 start pending, 2 running.
    int32_t m_state = 0;

private:
    bool m_paused = false;
    ReglerZ7* m_regler;
    wxToolBar* m_toolbar = nullptr;
};
