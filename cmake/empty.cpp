// A folder that has no sources yet still gives a library.
