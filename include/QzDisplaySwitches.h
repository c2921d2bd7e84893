// The three process-wide display switches that the drawing parts paint with: page
// numbers, page grid and drawing grid (which also selects the coarse snap step).
// Start-up sets them from the settings group "/Ansicht"; the view commands toggle them.
#pragma once

extern bool QzShowPageNumbers;
extern bool QzShowPageGrid;
extern bool QzShowDrawingGrid;

// Keeps the three switches as they were and puts them back when it goes.
class QzDisplaySwitchesKeeper
{
public:
    QzDisplaySwitchesKeeper()
        : m_pageNumbers(QzShowPageNumbers), m_pageGrid(QzShowPageGrid), m_drawingGrid(QzShowDrawingGrid)
    {
    }
    ~QzDisplaySwitchesKeeper()
    {
        QzShowPageNumbers = m_pageNumbers;
        QzShowPageGrid = m_pageGrid;
        QzShowDrawingGrid = m_drawingGrid;
    }
    QzDisplaySwitchesKeeper(const QzDisplaySwitchesKeeper&) = delete;
    QzDisplaySwitchesKeeper& operator=(const QzDisplaySwitchesKeeper&) = delete;

private:
    bool m_pageNumbers;
    bool m_pageGrid;
    bool m_drawingGrid;
};
