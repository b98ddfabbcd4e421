// Records that a model's description fills three times: with values, with lower and with upper limits. They are never
// stored. Fields carry the names of their XML elements, and the units of the devmode fields they belong to.
#pragma once

#include "platform/win32.h"

namespace zt {

struct PrintParam {
    DWORD Contrast;
    DWORD Speed;
    LONG YOffset;
    LONG XOffset;
    DWORD dwSpeed_Spind_c;
    WORD MemCard;
    LONG TearOffOffset;
    WORD ScanPosition;
    WORD LabelChange;
    DWORD ColorContrast;
    DWORD Tolerance;
    DWORD HorizontalPixel;
};

struct DispenserParam {
    DWORD Mode;
    DWORD Level;
    DWORD Offset;
};

struct CutterParam {
    DWORD Mode;
    DWORD Interval;
    LONG Offset;
    DWORD Doublecut;
    DWORD Cutwidth;
    DWORD Control;
    DWORD GuillotineOffset;
    WORD GuillotineEnable;
};

struct ScannerParam {
    DWORD Mode;
    DWORD Port;
    DWORD NoReads;
    DWORD FeedLabels;
    DWORD Offset;
    DWORD Lenght;
    DWORD Scan;
    DWORD Delay;
    DWORD Timeout;
    DWORD SVNr;
};

struct ApplicatorParam {
    DWORD Mode;
    DWORD ApplMode;
    DWORD DelayAirOn;
    DWORD DelayAirOff;
    DWORD VacuumControl;
    DWORD Blowtime;
    DWORD WaitPosition;
    DWORD RollTime;
    DWORD CleaningTime;
    DWORD TimeoutHub;
    DWORD PressureControl;
    DWORD PressureTime;
    DWORD VacuumDelay;
};

struct KRMiParam {
    DWORD ServicePtDistance;
    DWORD Lift;
    DWORD Pressure;
    DWORD BackSpeed;
    DWORD Mode;
    DWORD Cycle;
    DWORD Offset;
    DWORD RibbonSpeed;
    DWORD Printposition;
};

struct KRMcParam {
    DWORD Mode;
    DWORD Offset;
    DWORD OffsetUnit;
    DWORD Cycle;
};

// Descriptions hold values only for this one, no limits.
struct CorvexParam {
    DWORD Contrast;
    DWORD XOffset;
    DWORD LabelOffset;
    DWORD Gap;
    DWORD Lanes;
    WORD KOVrow;
    WORD KOVhost;
    WORD KOVoffset;
    DWORD Enable;
};

}  // namespace zt
