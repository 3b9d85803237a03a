# Puts the sample world's settings file beside the program when none is there, so a player's own
# settings survive every build. Called with -DFROM=<the file> -DTO=<the program's folder>.
if(NOT EXISTS "${TO}/general.cfg")
  file(COPY "${FROM}" DESTINATION "${TO}")
endif()
