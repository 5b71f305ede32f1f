/// The texts that several of this folder's files show.
#pragma once

enum SharedText : int {
    kTextSpeed = 20007,
    kTextPerson = 26019,
    kTextFuel = 39665,
    kTextContact = 39791,  ///< Labels a person's second text, and the third layout's SIM number.
};
