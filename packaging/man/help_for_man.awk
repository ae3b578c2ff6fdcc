# A program's --help as help2man needs it to make a manual page of it; or_word and
# options_heading are the words help2man looks for in the help's language ("or", "Options").
# - help2man takes as a usage form only its first line: each line that continues a wrapped
#   form is joined to the form. The usage ends at the first line that begins without a blank.
# - An option list (lines "  --option  what it does", wrapped lines indented deeper) goes last,
#   under the heading options_heading, so that help2man makes the OPTIONS section of it and
#   the paragraphs around it stay together in DESCRIPTION.
NR == 1 { form = $0; in_usage = 1; next }
in_usage && /^[^ ]/ { print form; in_usage = 0 }
in_usage && $0 ~ ("^ *" or_word ": ") { print form; form = $0; next }
in_usage { sub(/^ +/, ""); form = form " " $0; next }
/^  -/ || (in_option && /^    /) { options = options $0 "\n"; in_option = 1; next }
{ in_option = 0; print }
END {
  if (in_usage) print form
  if (options != "") printf "\n%s:\n%s", options_heading, options
}
