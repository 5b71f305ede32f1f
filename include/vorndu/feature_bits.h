/// The feature bits that tailor one installation: a main mask and a sub mask of 32 bits each.
///
/// They are read once, when the library loads, from "Versions.ini" in the run folder (the key
/// Client of [VERSIONS] and of [VERSIONS_SUB]); without it all are clear. They are known by number
/// only. The libraries act on these:
///
///   main 0   shields privileges, leaves out the service-fee state, and changes alarm handling
///   main 3   hides windows, and shortens the composite vehicle text to its device part
///   main 5   shows window 9 whatever its flag and its privilege
///   main 11  forces layout 1 and the simple status layout, and shields privileges
///   main 12  chooses the second set of playback-slider colours
///   main 13  grants privilege 613, and gives every alarm handling class 8
///   main 14  adds an item to the running-status tooltip
///   main 15  reads group names in the ANSI code page even when the server says UTF-8
///   main 16  hides window 24
///   main 17  hides windows and shields privileges
///   main 18  hides window 6, and changes the slider colours and the no-position image
///   sub 0    chooses a variant of main 0 and of main 18
#pragma once

#include <vorndu/api.h>

/// These answer 1 or 0. Bit numbers are taken modulo 32.
VORNDU_API int COMMONVERSION_IsVersions(int mainBit);
VORNDU_API int COMMONVERSION_IsSubVersions(int subBit);
/// Whether both bits are set.
VORNDU_API int COMMONVERSION_IsVersions(int mainBit, int subBit);

/// Replaces a mask in memory, before other threads use the library. What has been derived from the
/// old one, such as the shielded privileges, stays until it is rebuilt.
VORNDU_API void COMMONVERSION_SetVersionValue(int mask);
VORNDU_API void COMMONVERSION_SetSubVersionValue(int mask);

/// Stores both masks. A main mask of 0 deletes the file instead, and the sub mask with it.
/// Failures are not reported. A mask that "Versions.ini" held but that could not be read as the
/// library loaded, and that has not been set since, is left as the file has it.
VORNDU_API void COMMONVERSION_SaveVersionToFile();
