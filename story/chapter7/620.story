# She hands the wrong item back.

@1 back_street night | kano neutral chin date
[wait 0.5] [music off]
kano: ……それが、なに？\nいまの話と、どうつながるのかな。
@2 back_street night | ore fluster scratch | close
ore: これは、その、つまり……。\n出したときは、つながってたんだ。
@3 back_street night | kano cold date | close
kano: 十、数えたよ。\n続きは、ないんだね。
kano: はい、返すね。しまっておいて。\nいつものポケットに。\n得意でしょう、そういうの。
-> 609
