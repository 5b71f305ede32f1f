// Every global object of the library. They are built in this order when it loads and destroyed in
// the reverse order when it unloads, so an object may use those above it, and only those, in its
// constructor and destructor.
