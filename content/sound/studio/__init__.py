"""What turns the scores and recipes into sound files."""
