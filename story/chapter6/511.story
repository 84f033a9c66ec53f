@1 park day | gal date think left | ore neutral right
[wait 0.5] [music 20]
@2 | gal date worried | close
gal: 議題その三。これは、たとえばの話。\n友だちも、あんたにウソついてたら？\nあんたのため、とか思いながらさ。
@3 | gal date evasive left | ore think chin right
ore: 彼女だけじゃなくて、友だちも？\nにぎやかな週だな。そのときは……。
[question 2]
* 理由を聞く [gal +9] -> 515
* 気づかない\nふり [gal +4] -> 513
* 絶交だな [gal -2] -> 512
