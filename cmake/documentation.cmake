# The reference of the calendar library, written by Doxygen (Debian package doxygen) from the
# comments of its public headers: `cmake --build <build> --target docs` writes
# docs/html/index.html under the build tree. Every warning is an error, so an undocumented
# declaration of these headers, or a broken reference in their comments, fails the target;
# the test command (scripts/test) builds it.
#
# The reference covers the headers of the documented interface, those calendar.hpp includes and
# the few they name; the headers of plain-number arithmetic, of the program's own texts and of
# detail/ are left out. A new public header joins the list here.
set(ORMALITH_REFERENCE_HEADERS
    anniversary.hpp calendar.hpp calendar_date.hpp calendar_kind.hpp date.hpp events.hpp
    hebrew_month.hpp hebrew_numerals.hpp hebrew_script.hpp holiday_table.hpp iso_date_text.hpp
    long_date_text.hpp molad.hpp omer.hpp runtime_failure.hpp schedule.hpp version.hpp
    weekly_portion.hpp)
list(TRANSFORM ORMALITH_REFERENCE_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/include/ormalith/)

find_program(ORMALITH_DOXYGEN doxygen)
if(ORMALITH_DOXYGEN)
    set(ORMALITH_DOCS_OUTPUT ${PROJECT_BINARY_DIR}/docs)
    list(JOIN ORMALITH_REFERENCE_HEADERS " " ORMALITH_DOCS_INPUT)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Doxyfile.in ${ORMALITH_DOCS_OUTPUT}/Doxyfile @ONLY)
    add_custom_command(
        OUTPUT ${ORMALITH_DOCS_OUTPUT}/html/index.html
        COMMAND ${CMAKE_COMMAND} -E remove_directory ${ORMALITH_DOCS_OUTPUT}/html
        COMMAND ${ORMALITH_DOXYGEN} ${ORMALITH_DOCS_OUTPUT}/Doxyfile
        DEPENDS ${ORMALITH_REFERENCE_HEADERS} ${ORMALITH_DOCS_OUTPUT}/Doxyfile
        WORKING_DIRECTORY ${ORMALITH_DOCS_OUTPUT}
        COMMENT "Writing the library's reference, docs/html/index.html"
        VERBATIM)
    add_custom_target(docs DEPENDS ${ORMALITH_DOCS_OUTPUT}/html/index.html)
endif()
