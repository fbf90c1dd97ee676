#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace glissade::cards {

// glissade-cards COMMAND [ARGS] --data-dir DIR; returns the exit status.
//   serve [--address A] [--port P]   run the card service until interrupted
//   lists                            print "upload <id>" and "play <id>"
//   credentials                      print "key <key>" and "token <token>"
//   promote CARD_ID                  move a card from the upload list to the play list
//   seed                             put the sample levels into the play list
int RunCardsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace glissade::cards
