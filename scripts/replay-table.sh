# Shared by the scripts that write replay tables (sourced, not run):
# replay_row NAME STAGE SEED PASSES JSON prints the table row of a replay
# from the JSON line "tamaruke-sim --replay" prints for it:
#   name stage seed passes | cleared tokens life kills stage_seconds hash
replay_field() { echo "$1" | sed -n "s/.*\"$2\":\"\{0,1\}\([^,\"}]*\).*/\1/p"; }
replay_row() {
  echo "$1 $2 $3 $4 | $(replay_field "$5" cleared) $(replay_field "$5" tokens) $(replay_field "$5" life)" \
    "$(replay_field "$5" kills) $(replay_field "$5" stage_seconds) $(replay_field "$5" hash)"
}
