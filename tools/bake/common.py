"""What every part of the baker shares."""


class BakeError(Exception):
    """A fault in one source: the bake stops and names it."""

    def __init__(self, source, message):
        super().__init__(f"{source}: {message}")
        self.source = source
        self.message = message
