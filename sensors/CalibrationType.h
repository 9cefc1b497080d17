#pragma once

// The calibration a catalogue slot offers, and the kind a calibration record holds.
enum CalibrationType : int {
    CalibrationNone = 0,
    CalibrationOffset = 1, // the reading is shifted by real1 - measured1
    CalibrationTwoPoint = 2, // a line from raw reading to real value (ion electrodes: log10 concentration to mV)
    CalibrationFactor = 3, // a factor typed by the user (the drop volume)
    CalibrationFactorChoice = 4, // a factor chosen from fixed choices (the pulley radius in metres)
    CalibrationPerMeasurement = 5, // each measurement has its own kind in the catalogue
    CalibrationOption = 6, // the index of an option chosen from a list, stored as the factor
};
