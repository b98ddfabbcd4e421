// The ids of the pictures that illustrate the settings, and of the icons beside notes.
#pragma once

// Where the material lies under the print head
#define IDB_ALIGN_LEFT 2100
#define IDB_ALIGN_CENTER 2101
#define IDB_ALIGN_RIGHT 2102
#define IDB_CONTINUOUS_ALIGN_LEFT 2103
#define IDB_CONTINUOUS_ALIGN_CENTER 2104
#define IDB_CONTINUOUS_ALIGN_RIGHT 2105

// How the print lies on the label
#define IDB_PORTRAIT 2106
#define IDB_PORTRAIT_ROTATED 2109
#define IDB_PORTRAIT_MIRRORED 2110
#define IDB_PORTRAIT_ROTATED_MIRRORED 2111
#define IDB_LANDSCAPE 2107
#define IDB_LANDSCAPE_ROTATED 2130
#define IDB_LANDSCAPE_MIRRORED 2132
#define IDB_LANDSCAPE_ROTATED_MIRRORED 2131
#define IDB_CONTINUOUS 2108
#define IDB_CONTINUOUS_ROTATED 2127
#define IDB_CONTINUOUS_MIRRORED 2128
#define IDB_CONTINUOUS_ROTATED_MIRRORED 2129

// Size and offsets
#define IDB_LABEL_SIZE 2112
#define IDB_X_OFFSET 2119
#define IDB_Y_OFFSET 2120
#define IDB_CONTINUOUS_X_OFFSET 2133

// The order of the pages of a job
#define IDB_COLLATED 2121
#define IDB_UNCOLLATED 2122

#define IDI_NOTE 5244
#define IDI_WARNING_SIGN 5247
