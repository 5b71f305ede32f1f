/// The display texts that several files of the fleet model use.
#pragma once

enum ModelTextId : int {
    kTextNoPosition = 20085,
    kTextUnnamedChannel = 39600,  ///< Followed by a number. A vehicle's sensors share it.
};
