// The ids of the sample labels that the quality preview shows.
#pragma once

// For the quality tab, by the printer's resolution
#define IDB_SAMPLE_200_DPI 5611
#define IDB_SAMPLE_300_DPI 5610
#define IDB_SAMPLE_600_DPI 5612

// For the colour tab, by the ribbons whose colours they hold
#define IDB_SAMPLE_RED_ORANGE 5614
#define IDB_SAMPLE_YELLOW 5615
#define IDB_SAMPLE_GREEN_BLUE 5616
